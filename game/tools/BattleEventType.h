#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Battle moments; EndBattle carries "CLEAR", "DEFEAT" or "SIGN_OUT" (any other text ends the battle by force).
enum class BattleEventType : int32_t {
    PlayerDeath = 0,
    InitBattle = 1,
    StartBattle = 2,
    EndBattle = 3,
    DestroyAllBullets = 4,
    PauseAllCharacters = 5,
    PauseAllEnemyCharacters = 6,
    ResumeAllCharacters = 7,
};

inline constexpr std::array<std::string_view, 8> kBattleEventTypeNames = {
    "PlayerDeath", "InitBattle", "StartBattle", "EndBattle", "DestroyAllBullets", "PauseAllCharacters",
    "PauseAllEnemyCharacters", "ResumeAllCharacters",
};

constexpr std::span<const std::string_view> EnumNameTable(BattleEventType) { return kBattleEventTypeNames; }

}  // namespace Kelvaran::Core
