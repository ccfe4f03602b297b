/*
 * Numbers the app-wide moments and pairs them with a name table, so the EnumNames.h templates can
 * convert between value, number and name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// App-wide moments.
enum class GeneralEventType : int32_t {
    LanguageChanged = 0,
    XPopupOpened = 1,
    CloseAllPopup = 2,
    Logout = 3,
    DailyInit = 4,
    WeeklyInit = 5,
    MonthlyInit = 6,
    ApplicationPaused = 7,
    ApplicationResumed = 8,
};

// Entry i names the member with value i, so a new member needs its name at the same position.
inline constexpr std::array<std::string_view, 9> kGeneralEventTypeNames = {
    "LanguageChanged", "XPopupOpened", "CloseAllPopup", "Logout", "DailyInit", "WeeklyInit", "MonthlyInit",
    "ApplicationPaused", "ApplicationResumed",
};

constexpr std::span<const std::string_view> EnumNameTable(GeneralEventType) { return kGeneralEventTypeNames; }

}  // namespace Kelvaran::Core
