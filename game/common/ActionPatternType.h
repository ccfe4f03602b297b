/*
 * Numbers the enemy actions 0 to 10 and names them by position, so DashForward (6) is the seventh
 * string.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// What one enemy action does.
enum class ActionPatternType : int32_t {
    Default = 0,
    MoveRandom = 1,
    MoveForward = 2,
    MoveBackward = 3,
    MoveSide = 4,
    // The dashes repeat the order of the moves four numbers later: MoveRandom 1 and DashRandom 5,
    // MoveSide 4 and DashSide 8.
    DashRandom = 5,
    DashForward = 6,
    DashBackward = 7,
    DashSide = 8,
    Casting = 9,
    Melee = 10,
};

inline constexpr std::array<std::string_view, 11> kActionPatternTypeNames = {
    "Default",     "MoveRandom",   "MoveForward", "MoveBackward", "MoveSide", "DashRandom",
    "DashForward", "DashBackward", "DashSide",    "Casting",      "Melee",
};

constexpr std::span<const std::string_view> EnumNameTable(ActionPatternType) { return kActionPatternTypeNames; }

}  // namespace Kelvaran::Core
