/*
 * Numbers the battle kinds and lists their names in the same order, from Empty at 0 to Sanctuary
 * at 9.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Battle kinds; the dungeon kinds 3 to 9 are DungeonType = battle type - 3.
enum class BattleType : int32_t {
    Empty = 0,
    Training = 1,
    Stage = 2,
    // The first dungeon kind: 3 - 3 = 0, while Sanctuary gives 9 - 3 = 6.
    Mine = 3,
    Vault = 4,
    Obelisk = 5,
    AncientRoom = 6,
    Temple = 7,
    Tomb = 8,
    Sanctuary = 9,
};

inline constexpr std::array<std::string_view, 10> kBattleTypeNames = {
    "Empty", "Training", "Stage", "Mine", "Vault", "Obelisk", "AncientRoom", "Temple", "Tomb", "Sanctuary",
};

constexpr std::span<const std::string_view> EnumNameTable(BattleType) { return kBattleTypeNames; }

}  // namespace Kelvaran::Core
