#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The odds tables of the summon-odds table, one column prefix each.
enum class SummonProbType : int32_t {
    Default = 0,
    Hero = 1,
    Relic = 2,
    Wing = 3,
    Rune = 4,
    Soul = 5,
};

inline constexpr std::array<std::string_view, 6> kSummonProbTypeNames = {
    "Default", "Hero", "Relic", "Wing", "Rune", "Soul",
};

constexpr std::span<const std::string_view> EnumNameTable(SummonProbType) { return kSummonProbTypeNames; }

}  // namespace Kelvaran::Core
