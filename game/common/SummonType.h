#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Summon kinds; the first seven (CORE_CONFIG::ACTUAL_SUMMON_TYPES) have levels, prices and odds.
enum class SummonType : int32_t {
    Skill = 0,
    Equipment = 1,
    Relic = 2,
    Wing = 3,
    Hero = 4,
    Rune = 5,
    DarkCube = 6,
    Chest = 7,
};

inline constexpr std::array<std::string_view, 8> kSummonTypeNames = {
    "Skill", "Equipment", "Relic", "Wing", "Hero", "Rune", "DarkCube", "Chest",
};

constexpr std::span<const std::string_view> EnumNameTable(SummonType) { return kSummonTypeNames; }

}  // namespace Kelvaran::Core
