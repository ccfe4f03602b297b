/*
 * Turns a remaining time span into display text. The public functions choose a form by the span's
 * size and test for under 60 minutes first, which also catches negative spans, so the later
 * branches see at least one hour. DayAndHour and HourAndMinute split total hours or minutes into
 * localized texts, while the clock forms go through ClockOf and are not localized.
 */
#include "game/tools/KelvaranToolsRemainingTime.h"

#include <fmt/format.h>

#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core::KelvaranTools {

namespace {

using namespace std::chrono;

constexpr std::string_view kCategory = "General";

int64_t WholeHours(nanoseconds gap) { return duration_cast<hours>(gap).count(); }
int64_t WholeMinutes(nanoseconds gap) { return duration_cast<minutes>(gap).count(); }

std::string DayAndHour(nanoseconds gap) {
    const int64_t h = WholeHours(gap);
    // Total hours split into days and the rest: 50 hours give 2 days and 2 hours.
    return GetLocalizedString(kCategory, "DAY_AND_HOUR", h / 24, h % 24);
}

std::string HourAndMinute(nanoseconds gap) {
    const int64_t m = WholeMinutes(gap);
    return GetLocalizedString(kCategory, "HOUR_AND_MINUTE", m / 60, m % 60);
}

struct Clock {
    int64_t hours;  // within the day
    int64_t minutes;
    int64_t seconds;
};

Clock ClockOf(nanoseconds gap) {
    // Without this a countdown past its end would leave negative remainders, and the fields below
    // would carry minus signs.
    if (gap < nanoseconds::zero()) gap = nanoseconds::zero();
    const int64_t s = duration_cast<seconds>(gap).count();
    // Example: 93784 seconds give 26 total hours, shown as 2, then 3 minutes and 4 seconds.
    return {(s / 3600) % 24, (s / 60) % 60, s % 60};
}

std::string MinutesAndSeconds(nanoseconds gap) {
    Clock c = ClockOf(gap);
    return fmt::format("{:02}:{:02}", c.minutes, c.seconds);
}

}  // namespace

std::string GetLocalizedRemainingTimeStringHour(nanoseconds gap) {
    if (gap < minutes(60)) return GetLocalizedString(kCategory, "LESS_THAN_ONE_HOUR");
    if (gap >= hours(24)) return DayAndHour(gap);
    return GetLocalizedString(kCategory, "HOUR_ONLY", fmt::format("{}", WholeHours(gap)));
}

std::string GetLocalizedRemainingTimeString(nanoseconds gap) {
    if (gap < minutes(60)) return GetLocalizedString(kCategory, "LESS_THAN_ONE_HOUR");
    if (gap >= hours(24)) return DayAndHour(gap);
    return HourAndMinute(gap);
}

std::string GetLocalizedRemainingTimeStringDetail(nanoseconds gap) {
    if (gap < minutes(60)) return MinutesAndSeconds(gap);
    if (gap >= hours(24)) return DayAndHour(gap);
    return HourAndMinute(gap);
}

std::string GetLocalizedRemainingTimeStringColon(nanoseconds gap) {
    if (gap < minutes(60)) return MinutesAndSeconds(gap);
    Clock c = ClockOf(gap);
    return fmt::format("{:02}:{:02}:{:02}", c.hours, c.minutes, c.seconds);
}

}  // namespace Kelvaran::Core::KelvaranTools
