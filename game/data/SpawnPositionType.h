/*
 * Names the ways a spawn order can place its enemies and pairs each value with its text, so that
 * code handling enums by name can look the list up through EnumNameTable.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Where a spawn order puts its enemies.
enum class SpawnPositionType : int32_t {
    Center = 0,
    RandomCluster = 1,
    Random = 2,
    Justify = 3,
    Up = 4,
    UpRight = 5,
    Right = 6,
    DownRight = 7,
    Down = 8,
    DownLeft = 9,
    Left = 10,
    UpLeft = 11,
};

// Position is the only link to the enum: Up = 4 matches the fifth entry, so both lists must change
// together.
inline constexpr std::array<std::string_view, 12> kSpawnPositionTypeNames = {
    "Center", "RandomCluster", "Random", "Justify",  "Up",   "UpRight",
    "Right",  "DownRight",     "Down",   "DownLeft", "Left", "UpLeft",
};

// The unnamed argument only selects this overload by its type.
constexpr std::span<const std::string_view> EnumNameTable(SpawnPositionType) { return kSpawnPositionTypeNames; }

}  // namespace Kelvaran::Core
