/*
 * Numbers four damage classes and keeps their names at the same indexes, so a reordered enumerator
 * needs its name moved with it: HeroSpecial is 2 and entry 2.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Damage-meter class of a fire.
enum class DealingType : int32_t {
    BasicSkill = 0,
    ActiveSkill = 1,
    HeroSpecial = 2,
    MaxElemSkill = 3,
};

inline constexpr std::array<std::string_view, 4> kDealingTypeNames = {
    "BasicSkill",
    "ActiveSkill",
    "HeroSpecial",
    "MaxElemSkill",
};

constexpr std::span<const std::string_view> EnumNameTable(DealingType) { return kDealingTypeNames; }

}  // namespace Kelvaran::Core
