#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The seven collectible kinds: 24 basic skills, 24 active skills, 32 weapons, 26 armours, 26 relics,
// 24 wings and 80 heroes; item indexes start at 1.
enum class PropertyType : int32_t {
    BasicSkill = 0,
    ActiveSkill = 1,
    Weapon = 2,
    Armor = 3,
    Relic = 4,
    Wing = 5,
    Hero = 6,
};

inline constexpr std::array<std::string_view, 7> kPropertyTypeNames = {
    "BasicSkill", "ActiveSkill", "Weapon", "Armor", "Relic", "Wing", "Hero",
};

constexpr std::span<const std::string_view> EnumNameTable(PropertyType) { return kPropertyTypeNames; }

}  // namespace Kelvaran::Core
