/*
 * Numbers three pass categories from 0 and pairs them with names in the same order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

enum class ProgressPassCategory : int32_t {
    Login = 0,
    Stage = 1,
    HeroesTotalLevel = 2,
};

// Index 2 must stay "HeroesTotalLevel", as the enum's value says.
inline constexpr std::array<std::string_view, 3> kProgressPassCategoryNames = {
    "Login", "Stage", "HeroesTotalLevel",
};

constexpr std::span<const std::string_view> EnumNameTable(ProgressPassCategory) { return kProgressPassCategoryNames; }

}  // namespace Kelvaran::Core
