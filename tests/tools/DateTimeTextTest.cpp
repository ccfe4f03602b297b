/*
 * Tests reading ISO-style date texts and writing times in fixed formats. Parsing returns the wall
 * clock as written and, separately, the offset if the text names one; ParseInstant combines the
 * two into UTC and uses its second argument when the text has no zone. Times are counted in ticks
 * of 100 nanoseconds, which is why fractions have seven digits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/tools/DateTimeText.h"

namespace Kelvaran::Core {
namespace {

using namespace std::chrono;

// Builds a local time without a zone, so a parsed wall clock can be compared before any offset is
// applied.
DateTime At(year_month_day date, Ticks timeOfDay = Ticks(0)) { return local_days(date) + timeOfDay; }

TEST(DateTimeText, ParsesIsoTextsWithAndWithoutZone) {
    struct Case {
        const char* text;
        DateTime wallClock;
        std::optional<minutes> offset;
    };
    // The wall clock is never shifted by the offset. A missing zone gives nullopt, which differs
    // from the zero offset of Z. Short fractions are padded, so .5 is 500 ms, and an eighth digit
    // is dropped: .12345678 gives 1,234,567 ticks.
    const std::vector<Case> cases = {
        {"2024-01-14T15:00:00.000Z", At(2024y / 1 / 14, 15h), minutes(0)},
        {"2024-01-14T15:00:00.0000000Z", At(2024y / 1 / 14, 15h), minutes(0)},
        {"2024-01-15T00:00:00+09:00", At(2024y / 1 / 15), hours(9)},
        {"2024-01-15T00:00:00+0900", At(2024y / 1 / 15), hours(9)},
        {"2024-01-15T00:00:00-05", At(2024y / 1 / 15), hours(-5)},
        {"2024-01-14T16:00:00", At(2024y / 1 / 14, 16h), std::nullopt},
        {"2024-01-14 16:30", At(2024y / 1 / 14, 16h + 30min), std::nullopt},
        {"2024-01-14", At(2024y / 1 / 14), std::nullopt},
        {"2024-02-29T23:59:59.9999999Z", At(2024y / 2 / 29, 23h + 59min + 59s + Ticks(9'999'999)), minutes(0)},
        {"2024-01-14T15:00:00.12345678Z", At(2024y / 1 / 14, 15h + Ticks(1'234'567)), minutes(0)},
        {"2024-01-14T15:00:00.5Z", At(2024y / 1 / 14, 15h + 500ms), minutes(0)},
    };
    for (const auto& c : cases) {
        auto parsed = DateTimeText::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->wallClock, c.wallClock) << c.text;
        EXPECT_EQ(parsed->utcOffset, c.offset) << c.text;
    }
}

TEST(DateTimeText, RejectsMalformedTexts) {
    // Dates are checked against the calendar: 2023 has no 29 February, and April has 30 days. Hour
    // 24, second 60, year 0, an offset of 15 hours, an hour without minutes and trailing text are
    // refused as well.
    for (const char* text :
         {"", "InvalidTime", "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z", "2024-00-10", "2024-04-31",
          "2024-01-01T24:00:00Z", "2024-01-01T10:60:00Z", "2024-01-01T10:00:60Z", "2024-1-01", "2024-01-01T10:00:00.Z",
          "2024-01-01T10:00:00+15:00", "2024-01-01T10:00:00+09:", "2024-01-01T10:00:00Zjunk", "0000-01-01",
          "2024-01-01T10", "2024/01/01"}) {
        EXPECT_FALSE(DateTimeText::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(DateTimeText, InstantUsesTheTextsZoneElseTheGivenOne) {
    UtcTime expected = sys_days(2024y / 1 / 14) + 15h;
    // Midnight at +09:00 is 15:00 UTC on the day before, and the one-hour argument is ignored. The
    // next text has no zone, so that hour is subtracted from 16:00 to reach the same instant.
    EXPECT_EQ(DateTimeText::ParseInstant("2024-01-15T00:00:00+09:00", hours(1)), expected);
    EXPECT_EQ(DateTimeText::ParseInstant("2024-01-14T16:00:00", hours(1)), expected);
    EXPECT_FALSE(DateTimeText::ParseInstant("InvalidTime", hours(0)).has_value());
}

TEST(DateTimeText, Formats) {
    EXPECT_EQ(DateTimeText::FormatUtc(sys_days(2026y / 12 / 26) + 8h + 58min + 38s), "2026-12-26T08:58:38.0000000Z");
    EXPECT_EQ(DateTimeText::FormatUtc(sys_days(2024y / 1 / 14) + 15h + Ticks(1'234'567)),
              "2024-01-14T15:00:00.1234567Z");
    // A time before 1970 counts backwards from the epoch. Splitting it into day and time of day
    // must round down, or the date would come out as 1 January.
    EXPECT_EQ(DateTimeText::FormatUtc(sys_days(1969y / 12 / 31) + 23h + 59min + 59s), "1969-12-31T23:59:59.0000000Z");
    EXPECT_EQ(DateTimeText::FormatDate(At(2024y / 3 / 5, 23h)), "2024.03.05");
    // Seconds are dropped, not rounded: 07:04:59 shows as 07:04.
    EXPECT_EQ(DateTimeText::FormatHourMinute(At(2024y / 3 / 5, 7h + 4min + 59s)), "07:04");
    // What is written reads back.
    UtcTime time = sys_days(2024y / 2 / 29) + 1h + 2min + 3s + Ticks(4);
    EXPECT_EQ(DateTimeText::ParseInstant(DateTimeText::FormatUtc(time), minutes(0)), time);
}

}  // namespace
}  // namespace Kelvaran::Core
