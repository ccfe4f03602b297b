/*
 * Numbers the dungeon kinds 0 to 6 and gives each its name at the same index of the table, which
 * EnumNameTable returns whatever value it is passed.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The seven dungeon kinds.
enum class DungeonType : int32_t {
    Mine = 0,
    Vault = 1,
    Obelisk = 2,
    AncientRoom = 3,
    Temple = 4,
    Tomb = 5,
    Sanctuary = 6,
};

inline constexpr std::array<std::string_view, 7> kDungeonTypeNames = {
    "Mine", "Vault", "Obelisk", "AncientRoom", "Temple", "Tomb", "Sanctuary",
};

constexpr std::span<const std::string_view> EnumNameTable(DungeonType) { return kDungeonTypeNames; }

}  // namespace Kelvaran::Core
