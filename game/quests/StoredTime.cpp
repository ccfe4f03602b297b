/*
 * Turns stored UTC texts into KST values and compares them by whole day or month, so once
 * converted the time of day no longer matters.
 */
#include "game/quests/StoredTime.h"

#include <chrono>

#include "game/common/KstCalendar.h"

namespace Kelvaran::Core {

std::optional<DateTime> StoredTime::ReadKst(std::string_view text) {
    if (text.empty() || text == KstCalendar::kInvalidTime) return std::nullopt;
    auto instant = DateTimeText::ParseInstant(text, std::chrono::minutes{0});
    if (!instant) return std::nullopt;
    return KstCalendar::DateTimeUtcToKst(*instant);
}

bool StoredTime::IsEarlierCalendarDate(DateTime earlier, DateTime later) {
    return std::chrono::floor<std::chrono::days>(earlier) < std::chrono::floor<std::chrono::days>(later);
}

bool StoredTime::IsLaterKstDate(std::string_view lastTime, std::string_view now) {
    auto nowKst = ReadKst(now);
    if (!nowKst) return false;
    auto last = ReadKst(lastTime);
    // An unset or unreadable last time counts as earlier, so a first claim passes as long as the
    // current time reads.
    return !last || IsEarlierCalendarDate(*last, *nowKst);
}

bool StoredTime::IsEarlierKstMonth(DateTime earlier, DateTime later) {
    const std::chrono::year_month_day a{std::chrono::floor<std::chrono::days>(earlier)};
    const std::chrono::year_month_day b{std::chrono::floor<std::chrono::days>(later)};
    // Year and month compare as a pair, so December 2024 comes before January 2025 although 12 is
    // above 1.
    return a.year() / a.month() < b.year() / b.month();
}

}  // namespace Kelvaran::Core
