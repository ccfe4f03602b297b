/*
 * Lists the menu drawer's entries and pairs each with its name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The entries of the menu drawer.
enum class DrawerButtonType : int32_t {
    Settings = 0,
    Notice = 1,
    Mailbox = 2,
    DailyReward = 3,
    PowerSave = 4,
};

// Kept in the enumerators' order, with one name for each: PowerSave is 4, so its name stands
// fifth.
inline constexpr std::array<std::string_view, 5> kDrawerButtonTypeNames = {"Settings", "Notice", "Mailbox",
                                                                           "DailyReward", "PowerSave"};
constexpr std::span<const std::string_view> EnumNameTable(DrawerButtonType) { return kDrawerButtonTypeNames; }

}  // namespace Kelvaran::Core
