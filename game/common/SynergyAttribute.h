/*
 * Numbers the synergy attributes and lists their names by value. The order carries meaning: All
 * comes first, then the elements, then the classes, so index 10 is "Darkness" and 11 is
 * "Assassin". A new element would push each class up by one.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// All, ten elements (1 to 10) and eight classes (11 to 18).
enum class SynergyAttribute : int32_t {
    All = 0,
    Earth = 1,
    Iron = 2,
    Fire = 3,
    Water = 4,
    Ice = 5,
    Poison = 6,
    Wind = 7,
    Electric = 8,
    Light = 9,
    Darkness = 10,
    Assassin = 11,
    Warrior = 12,
    Sage = 13,
    Sorcerer = 14,
    Hunter = 15,
    Warlock = 16,
    Witch = 17,
    Knight = 18,
};

inline constexpr std::array<std::string_view, 19> kSynergyAttributeNames = {
    "All", "Earth", "Iron", "Fire", "Water", "Ice", "Poison", "Wind", "Electric", "Light", "Darkness",
    "Assassin", "Warrior", "Sage", "Sorcerer", "Hunter", "Warlock", "Witch", "Knight",
};

constexpr std::span<const std::string_view> EnumNameTable(SynergyAttribute) { return kSynergyAttributeNames; }

}  // namespace Kelvaran::Core
