/*
 * Reads ISO-style date and time text and writes times back as text. Parse walks the text once from
 * left to right with a shared position that ReadNumber, Expect and ReadOffset advance only past
 * what they accept, and it succeeds only if that position reaches the end. It yields the wall
 * clock and the offset separately; ParseInstant combines them into a UTC time.
 */
#include "game/tools/DateTimeText.h"

#include <fmt/format.h>

namespace Kelvaran::Core {

namespace {

using namespace std::chrono;

// A tick is 10^-7 of a second, so seven fraction digits are held exactly.
constexpr int kTickDigits = 7;
// Offsets in use on Earth lie within +-14 hours.
constexpr minutes kLargestOffset = hours(14);

// Reads exactly `count` digits at `at`.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, std::size_t count) {
    // Check the whole width first, so the loop never reads past the end. On failure `at` is left
    // where it was.
    if (at + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at < text.size() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// Accepts "Z", "+hh", "+hhmm" and "+hh:mm", with either sign: "+05:30" is 330 minutes, "-08" is
// -480. The caller checks that nothing follows.
std::optional<minutes> ReadOffset(std::string_view text, std::size_t& at) {
    if (Expect(text, at, 'Z') || Expect(text, at, 'z')) {
        return minutes(0);
    }
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) {
        return std::nullopt;
    }
    int sign = text[at] == '-' ? -1 : 1;
    ++at;
    auto hh = ReadNumber(text, at, 2);
    if (!hh) {
        return std::nullopt;
    }
    int mm = 0;
    if (at < text.size()) {
        // The result is ignored because the colon is optional; two minute digits must still
        // follow, so "+05:" fails.
        Expect(text, at, ':');
        auto parsed = ReadNumber(text, at, 2);
        if (!parsed) {
            return std::nullopt;
        }
        mm = *parsed;
    }
    if (mm > 59) {
        return std::nullopt;
    }
    // The limit is tested before the sign is applied, so it holds both ways: 14:00 passes, 14:01
    // does not.
    minutes offset = hours(*hh) + minutes(mm);
    if (offset > kLargestOffset) {
        return std::nullopt;
    }
    return sign * offset;
}

}  // namespace

std::optional<ParsedTimeText> DateTimeText::Parse(std::string_view text) {
    std::size_t at = 0;
    auto year = ReadNumber(text, at, 4);
    if (!year || !Expect(text, at, '-')) {
        return std::nullopt;
    }
    auto month = ReadNumber(text, at, 2);
    if (!month || !Expect(text, at, '-')) {
        return std::nullopt;
    }
    auto day = ReadNumber(text, at, 2);
    if (!day) {
        return std::nullopt;
    }
    year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                        std::chrono::day(static_cast<unsigned>(*day))};
    // ok() refuses dates such as month 13 or February 30, but takes year 0, which is therefore
    // refused separately.
    if (!date.ok() || *year == 0) {
        return std::nullopt;
    }
    Ticks timeOfDay{0};
    std::optional<minutes> offset;
    // The time is optional: a date alone means midnight with no offset. A zone directly after the
    // date is not read here and fails the end check below.
    if (at < text.size() && (text[at] == 'T' || text[at] == 't' || text[at] == ' ')) {
        ++at;
        auto hh = ReadNumber(text, at, 2);
        if (!hh || !Expect(text, at, ':')) {
            return std::nullopt;
        }
        auto mm = ReadNumber(text, at, 2);
        if (!mm) {
            return std::nullopt;
        }
        int ss = 0;
        std::int64_t fractionTicks = 0;
        if (Expect(text, at, ':')) {
            auto parsed = ReadNumber(text, at, 2);
            if (!parsed) {
                return std::nullopt;
            }
            ss = *parsed;
            if (Expect(text, at, '.')) {
                std::size_t digits = 0;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    // Digits past the seventh are consumed but dropped, so a longer fraction is
                    // cut, not rounded, and fractionTicks cannot overflow.
                    if (digits < kTickDigits) {
                        fractionTicks = fractionTicks * 10 + (text[at] - '0');
                    }
                    ++digits;
                    ++at;
                }
                if (digits == 0) {
                    return std::nullopt;
                }
                // Fill up to seven digits: ".5" gives 5, then 5000000 ticks, half a second.
                for (std::size_t i = digits; i < kTickDigits; ++i) {
                    fractionTicks *= 10;
                }
            }
        }
        // Hour 24 and a leap second written as 60 are both refused.
        if (*hh > 23 || *mm > 59 || ss > 59) {
            return std::nullopt;
        }
        timeOfDay = hours(*hh) + minutes(*mm) + seconds(ss) + Ticks(fractionTicks);
        if (at < text.size()) {
            offset = ReadOffset(text, at);
            if (!offset) {
                return std::nullopt;
            }
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return ParsedTimeText{DateTime(local_days(date).time_since_epoch()) + timeOfDay, offset};
}

std::optional<UtcTime> DateTimeText::ParseInstant(std::string_view text, minutes offsetWithoutZone) {
    auto parsed = Parse(text);
    if (!parsed) {
        return std::nullopt;
    }
    // An offset written in the text wins over the caller's. Local time is ahead of UTC by the
    // offset, so it is subtracted: 00:30 at +02:00 is 22:30 UTC on the day before.
    minutes offset = parsed->utcOffset.value_or(offsetWithoutZone);
    return UtcTime(parsed->wallClock.time_since_epoch() - offset);
}

std::string DateTimeText::FormatUtc(UtcTime time) {
    // floor rounds toward the earlier day even before 1970, so the time of day is never negative:
    // one tick before the epoch gives 1969-12-31T23:59:59.9999999Z.
    sys_days day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss<Ticks> clock{time - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

// Written with dots, a form Parse does not read back, as it expects dashes.
std::string DateTimeText::FormatDate(DateTime time) {
    year_month_day date{floor<days>(time)};
    return fmt::format("{:04}.{:02}.{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string DateTimeText::FormatHourMinute(DateTime time) {
    // Seconds are cut, not rounded: 23:59:59 gives "23:59".
    hh_mm_ss<Ticks> clock{time - floor<days>(time)};
    return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
}

}  // namespace Kelvaran::Core
