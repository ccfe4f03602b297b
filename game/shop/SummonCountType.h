#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The batch sizes of a summon: CORE_CONFIG::SUMMON_CNT by this number (CustomSummon draws the
// caller's own count).
enum class SummonCountType : int32_t {
    CustomSummon = 0,
    Summon11 = 1,
    Summon35 = 2,
    Summon105 = 3,
};

inline constexpr std::array<std::string_view, 4> kSummonCountTypeNames = {"CustomSummon", "Summon11", "Summon35", "Summon105"};
constexpr std::span<const std::string_view> EnumNameTable(SummonCountType) { return kSummonCountTypeNames; }

}  // namespace Kelvaran::Core
