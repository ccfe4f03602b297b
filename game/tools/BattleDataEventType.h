/*
 * Ties the battle data event type to its text through EnumNameTable; the names must stand in the
 * order of the enum's values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

enum class BattleDataEventType : int32_t {
    ModifySoul = 0,
};

inline constexpr std::array<std::string_view, 1> kBattleDataEventTypeNames = {
    "ModifySoul",
};

constexpr std::span<const std::string_view> EnumNameTable(BattleDataEventType) { return kBattleDataEventTypeNames; }

}  // namespace Kelvaran::Core
