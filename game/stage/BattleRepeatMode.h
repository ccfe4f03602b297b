#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// How a stage battle repeats: the first try fills the bar up to the boss; afterwards the waves repeat, with or without boss tries.
enum class BattleRepeatMode : int32_t {
    FirstTry = 0,
    RepeatMonsterOnly = 1,
    RepeatRetryBoss = 2,
};

inline constexpr std::array<std::string_view, 3> kBattleRepeatModeNames = {
    "FirstTry", "RepeatMonsterOnly", "RepeatRetryBoss",
};

constexpr std::span<const std::string_view> EnumNameTable(BattleRepeatMode) { return kBattleRepeatModeNames; }

}  // namespace Kelvaran::Core
