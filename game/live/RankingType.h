/*
 * Names the ranking kinds: the table lists them in the enum's value order, and its length sizes
 * the per-kind caches of RankingPopup.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

enum class RankingType : int32_t {
    StageNovice = 0,
    StageWhole = 1,
    DarkCube = 2,
};

inline constexpr std::array<std::string_view, 3> kRankingTypeNames = {"StageNovice", "StageWhole", "DarkCube"};

constexpr std::span<const std::string_view> EnumNameTable(RankingType) { return kRankingTypeNames; }

}  // namespace Kelvaran::Core
