/*
 * Numbers the lobby's kinds and gives their names as text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// What a lobby figure or object is.
enum class NPCType : int32_t {
    None = 0,
    MysteriousMan = 1,
    Swords = 2,
    Bonfire = 3,
    Merchant = 4,
    NoticeBoard = 5,
    Chest = 6,
    Gate = 7,
};

// Names stand in enum order, so Chest = 6 is at index 6; a new kind needs its name at the same
// position.
inline constexpr std::array<std::string_view, 8> kNPCTypeNames = {"None", "MysteriousMan", "Swords", "Bonfire", "Merchant", "NoticeBoard", "Chest", "Gate"};

constexpr std::span<const std::string_view> EnumNameTable(NPCType) { return kNPCTypeNames; }

}  // namespace Kelvaran::Core
