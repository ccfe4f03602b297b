/*
 * Gives the running battle's phases fixed integer values and a name for each.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Phase of the running battle.
enum class BattleStatus : int32_t {
    PrepareBattle = 0,
    BattleIng = 1,
    BattleEnded = 2,
};

// The names stand in the order of the values: BattleIng is 1 and its name is entry 1.
inline constexpr std::array<std::string_view, 3> kBattleStatusNames = {
    "PrepareBattle", "BattleIng", "BattleEnded",
};

constexpr std::span<const std::string_view> EnumNameTable(BattleStatus) { return kBattleStatusNames; }

}  // namespace Kelvaran::Core
