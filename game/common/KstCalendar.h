#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/tools/DateTimeText.h"

namespace Kelvaran::Core {

// The game's calendar: every reset runs in Korea Standard Time (UTC+9, no daylight saving) from
// the backend's UTC time texts, whatever the device's zone. KST values are DateTime (wall clock in
// Korea), always made from an instant plus 9 hours, so they compare as instants.
//
// The date functions of KelvaranTools (ParseDateStringToKst, DateTimeUtcToKst, DateTimeKstToUtc,
// DateTimeKstToUtcString, ParseDateStringToLocalizedTime) and the calendar functions of
// TimeCheckManager live here under the same names. Stateless apart from the two sources below.
class KstCalendar {
public:
    using NowSource = std::function<std::chrono::system_clock::time_point()>;
    // The device zone's offset from UTC at an instant.
    using DeviceOffsetSource = std::function<std::chrono::minutes(UtcTime)>;

    static constexpr std::chrono::hours kKstOffset{9};
    // Stored in a time field whose time is not yet known.
    static constexpr std::string_view kInvalidTime = "InvalidTime";

    // Where "now" comes from: the simulated clock in tests and headless runs. An empty function
    // restores the system clock.
    static void SetNowSource(NowSource source);
    // The device's zone; an empty function restores the zone of the C library (TZ).
    static void SetDeviceOffsetSource(DeviceOffsetSource source);

    static UtcTime NowUtc();
    static DateTime NowKst();
    static DateTime NowDeviceLocal();

    // The KST value of a time text (ISO 8601 with its offset; a text without zone is read in the
    // device's zone), or std::nullopt.
    static std::optional<DateTime> TryParseDateStringToKst(std::string_view str);
    // As TryParseDateStringToKst; a text that does not parse ("InvalidTime", "") is logged in one
    // line and the current instant in KST stands in for it. Callers that can hold "InvalidTime"
    // should test for it first.
    static DateTime ParseDateStringToKst(std::string_view str);
    // The time text in the device's local time, for showing dates in the player's own zone; a text
    // without zone counts as UTC. A text that does not parse is logged and gives the device's
    // current local time.
    static DateTime ParseDateStringToLocalizedTime(std::string_view str);

    static DateTime DateTimeUtcToKst(UtcTime dateTimeUtc);
    static UtcTime DateTimeKstToUtc(DateTime dateTimeKst);
    // The stored text of a KST value's instant: "2024-01-14T15:00:00.0000000Z".
    static std::string DateTimeKstToUtcString(DateTime dateTimeKst);

    // 00:00 of the day after currentTime's date.
    static DateTime GetNextMidnightDateTime(DateTime currentTime);
    // The first 04:00 strictly after currentTimeKst (the ranking day starts at 04:00).
    static DateTime GetNext4AM(DateTime currentTimeKst);
    // 00:00 of the first day of the next month.
    static DateTime GetNextMonthFirstDayMidnightDateTime(DateTime currentTime);
    // 00:00 of the first Monday strictly after currentTime (the weekly reset).
    static DateTime GetNextTargetWeeklyTime(DateTime currentTime);
    // The weekly reset after currentTime as a stored UTC text.
    static std::string GetNextTargetWeeklyUtcTimeStr(DateTime currentTime);
    // The account's novice day at the time text currentTime: 0 before the first 04:00 KST after the
    // account's creation (myInDate, the account's creation stamp), then 1 for 24 hours, 2 for the
    // next 24 hours, and so on.
    static std::int64_t GetNoviceDate(std::string_view currentTime, std::string_view myInDate);
};

}  // namespace Kelvaran::Core
