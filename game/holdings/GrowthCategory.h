#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The two tabs of the growth screen and the two kinds of growth identifier ("GR_", "TR_").
enum class GrowthCategory : int32_t {
    Growth = 0,
    Trait = 1,
};

inline constexpr std::array<std::string_view, 2> kGrowthCategoryNames = {"Growth", "Trait"};

constexpr std::span<const std::string_view> EnumNameTable(GrowthCategory) { return kGrowthCategoryNames; }

}  // namespace Kelvaran::Core
