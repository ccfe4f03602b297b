/*
 * Gives the distance-keeping stances fixed numbers and a name table in the same order, so a
 * stance's number is also its index in the table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// How a character keeps its distance.
enum class ActionMoveType : int32_t {
    Neutral = 0,
    Offensive = 1,
    Defensive = 2,
};

inline constexpr std::array<std::string_view, 3> kActionMoveTypeNames = {
    "Neutral",
    "Offensive",
    "Defensive",
};

constexpr std::span<const std::string_view> EnumNameTable(ActionMoveType) { return kActionMoveTypeNames; }

}  // namespace Kelvaran::Core
