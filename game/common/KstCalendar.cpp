/*
 * Turns time texts and instants into Korean or device wall-clock values and works out the daily,
 * weekly and monthly boundaries. The present time and the device's offset come from two
 * replaceable sources shared by the whole process, with the system clock and the C library's zone
 * used while they are empty. A text is first turned into an instant and only then into a wall
 * clock. Midnight, 04:00, week and month starts are plain calendar arithmetic on the wall clock
 * passed in.
 */
#include "game/common/KstCalendar.h"

#include <ctime>
#include <utility>

#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

using namespace std::chrono;

// A local static is built on first use, so a source can be set even while other globals are being
// initialised.
KstCalendar::NowSource& CurrentNowSource() {
    static KstCalendar::NowSource source;
    return source;
}

KstCalendar::DeviceOffsetSource& CurrentOffsetSource() {
    static KstCalendar::DeviceOffsetSource source;
    return source;
}

// The offset in force at that instant, daylight saving included; tm_gmtoff counts seconds east of
// UTC and is cut to whole minutes. A failed conversion gives 0, so local time then equals UTC.
minutes SystemZoneOffset(UtcTime at) {
    std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(at));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return minutes(0);
    }
    return duration_cast<minutes>(std::chrono::seconds(local.tm_gmtoff));
}

minutes DeviceOffset(UtcTime at) {
    const auto& source = CurrentOffsetSource();
    return source ? source(at) : SystemZoneOffset(at);
}

DateTime ToDeviceLocal(UtcTime at) { return DateTime((at + DeviceOffset(at)).time_since_epoch()); }

void LogUnreadable(std::string_view str, const char* standIn) {
    KelvaranTools::Log("Time text \"" + std::string(str) + "\" is not a date and time; using " + standIn + ".");
}

}  // namespace

void KstCalendar::SetNowSource(NowSource source) { CurrentNowSource() = std::move(source); }

void KstCalendar::SetDeviceOffsetSource(DeviceOffsetSource source) { CurrentOffsetSource() = std::move(source); }

UtcTime KstCalendar::NowUtc() {
    const auto& source = CurrentNowSource();
    return time_point_cast<Ticks>(source ? source() : system_clock::now());
}

DateTime KstCalendar::NowKst() { return DateTimeUtcToKst(NowUtc()); }

DateTime KstCalendar::NowDeviceLocal() { return ToDeviceLocal(NowUtc()); }

std::optional<DateTime> KstCalendar::TryParseDateStringToKst(std::string_view str) {
    auto parsed = DateTimeText::Parse(str);
    if (!parsed) {
        return std::nullopt;
    }
    UtcTime instant;
    if (parsed->utcOffset) {
        // The offset is subtracted: 00:00 at +09:00 is 15:00 UTC of the day before.
        instant = UtcTime(parsed->wallClock.time_since_epoch() - *parsed->utcOffset);
    } else {
        // A wall-clock time in the device's zone: take the zone's offset around that time.
        UtcTime guess(parsed->wallClock.time_since_epoch());
        instant = guess - DeviceOffset(guess);
    }
    return DateTimeUtcToKst(instant);
}

DateTime KstCalendar::ParseDateStringToKst(std::string_view str) {
    if (auto kst = TryParseDateStringToKst(str)) {
        return *kst;
    }
    LogUnreadable(str, "the current KST time");
    return NowKst();
}

DateTime KstCalendar::ParseDateStringToLocalizedTime(std::string_view str) {
    if (auto instant = DateTimeText::ParseInstant(str, minutes(0))) {
        return ToDeviceLocal(*instant);
    }
    LogUnreadable(str, "the current local time");
    return NowDeviceLocal();
}

DateTime KstCalendar::DateTimeUtcToKst(UtcTime dateTimeUtc) {
    return DateTime(dateTimeUtc.time_since_epoch() + kKstOffset);
}

UtcTime KstCalendar::DateTimeKstToUtc(DateTime dateTimeKst) {
    return UtcTime(dateTimeKst.time_since_epoch() - kKstOffset);
}

std::string KstCalendar::DateTimeKstToUtcString(DateTime dateTimeKst) {
    return DateTimeText::FormatUtc(DateTimeKstToUtc(dateTimeKst));
}

// An input of exactly 00:00 still moves on a full day.
DateTime KstCalendar::GetNextMidnightDateTime(DateTime currentTime) { return floor<days>(currentTime) + days(1); }

// At 03:59 the result is today's 04:00; at exactly 04:00 it is tomorrow's.
DateTime KstCalendar::GetNext4AM(DateTime currentTimeKst) {
    local_days today = floor<days>(currentTimeKst);
    DateTime fourToday = today + hours(4);
    return currentTimeKst < fourToday ? fourToday : fourToday + days(1);
}

DateTime KstCalendar::GetNextMonthFirstDayMidnightDateTime(DateTime currentTime) {
    year_month_day date{floor<days>(currentTime)};
    // Adding to year and month alone carries December into January of the next year and never
    // meets a missing day such as 31 February.
    year_month next = year_month(date.year(), date.month()) + months(1);
    return local_days(next / 1);
}

DateTime KstCalendar::GetNextTargetWeeklyTime(DateTime currentTime) {
    local_days today = floor<days>(currentTime);
    // ISO weekdays run Monday 1 to Sunday 7: a Monday waits 7 days, a Sunday 1.
    unsigned daysToMonday = 8 - weekday(today).iso_encoding();
    return today + days(daysToMonday);
}

std::string KstCalendar::GetNextTargetWeeklyUtcTimeStr(DateTime currentTime) {
    return DateTimeKstToUtcString(GetNextTargetWeeklyTime(currentTime));
}

// For an account made on the 15th at 10:00 KST, day 1 starts on the 16th at 04:00; at 03:59 on the
// 17th the floored whole days are 0, giving 1, and a minute later the result is 2.
std::int64_t KstCalendar::GetNoviceDate(std::string_view currentTime, std::string_view myInDate) {
    DateTime now = ParseDateStringToKst(currentTime);
    DateTime start = GetNext4AM(ParseDateStringToKst(myInDate));
    if (now < start) {
        return 0;
    }
    return floor<days>(now - start).count() + 1;
}

}  // namespace Kelvaran::Core
