/*
 * Checks the KST date arithmetic behind backend times: text parsing, zone conversion, the next
 * midnight, month, 4 AM and Monday resets, and the novice day count. The fixture hands KstCalendar
 * a clock and a device offset through static setters, so expected values are fixed numbers instead
 * of readings of the machine's clock. That clock starts at 08:58:38 UTC, which is 17:58:38 in KST
 * and 09:58:38 in the device zone, so the hour of a result shows which zone it is in. The last
 * test, outside the fixture, reaches the same calendar functions through TimeCheckManager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/KstCalendar.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/TimeCheckManager.h"

namespace Kelvaran::Core {
namespace {

using namespace std::chrono;

// Builds a wall-clock time that carries no zone of its own. The device-zone tests use it too, so
// there Kst(2024y / 1 / 14, 16h) means 16:00 at UTC+1.
DateTime Kst(year_month_day date, Ticks timeOfDay = Ticks(0)) { return local_days(date) + timeOfDay; }

// Every test runs on a stepped clock, in a device zone of UTC+1, with the log captured.
class KstCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads the member at each call, so a test can step the clock simply by
        // changing now.
        KstCalendar::SetNowSource([this] { return now; });
        KstCalendar::SetDeviceOffsetSource([](UtcTime) { return minutes(60); });
    }
    void TearDown() override {
        // The sources are static and outlive the fixture, while the clock lambda holds this; left
        // in place, it would read a destroyed object.
        KstCalendar::SetNowSource({});
        KstCalendar::SetDeviceOffsetSource({});
    }

    system_clock::time_point now = sys_days(2026y / 12 / 26) + 8h + 58min + 38s;
    Engine::LogCapture capture;
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const auto& line : capture.Lines()) texts.push_back(line.text);
        return texts;
    }
};

TEST_F(KstCalendarTest, ParsesBackendTimesIntoKst) {
    // Midnight in KST is 15:00 UTC on the day before, so the differing texts below name one
    // instant. They vary the fraction (three or seven digits) and the zone mark (Z or an offset).
    const DateTime monday = Kst(2024y / 1 / 15);
    EXPECT_EQ(KstCalendar::ParseDateStringToKst("2024-01-14T15:00:00.000Z"), monday);
    EXPECT_EQ(KstCalendar::ParseDateStringToKst("2024-01-14T15:00:00.0000000Z"), monday);
    EXPECT_EQ(KstCalendar::ParseDateStringToKst("2024-01-15T00:00:00+09:00"), monday);
    // No zone: the device's zone (UTC+1 here).
    EXPECT_EQ(KstCalendar::ParseDateStringToKst("2024-01-14T16:00:00"), monday);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(KstCalendarTest, UnreadableTextGivesTheCurrentInstantInKstWithOneLogLine) {
    const DateTime nowKst = Kst(2026y / 12 / 26, 17h + 58min + 38s);
    // The last text has the right shape but names a day that does not exist, so the check has to
    // cover calendar validity as well as format.
    for (const char* text : {"InvalidTime", "", "2024-02-30T00:00:00Z"}) {
        // Each pass starts from an empty log, otherwise the count of one below would include lines
        // from earlier texts.
        capture.Clear();
        EXPECT_EQ(KstCalendar::ParseDateStringToKst(text), nowKst) << text;
        EXPECT_FALSE(KstCalendar::TryParseDateStringToKst(text).has_value());
        auto log = Lines();
        // The count is taken after both calls, so the parse and the try-parse together leave one
        // line. ASSERT stops here on a mismatch, before log[0] could index an empty vector.
        ASSERT_EQ(log.size(), 1U) << text;
        EXPECT_NE(log[0].find('"' + std::string(text) + '"'), std::string::npos) << log[0];
    }
    // The stand-in follows the clock.
    now += 1h;
    EXPECT_EQ(KstCalendar::ParseDateStringToKst("InvalidTime"), nowKst + 1h);
}

// The same instant, 15:00 UTC, gives 16:00 on the 14th at UTC+1 whether it is written with Z, with
// +09:00 or with no zone. Text without a zone is thus read differently here than by
// ParseDateStringToKst, which takes it as device time. Unreadable text falls back to the current
// device time, 09:58:38, and accounts for the single log line.
TEST_F(KstCalendarTest, LocalizedTimeIsInTheDevicesZone) {
    EXPECT_EQ(KstCalendar::ParseDateStringToLocalizedTime("2024-01-14T15:00:00Z"), Kst(2024y / 1 / 14, 16h));
    // No zone counts as UTC here.
    EXPECT_EQ(KstCalendar::ParseDateStringToLocalizedTime("2024-01-14T15:00:00"), Kst(2024y / 1 / 14, 16h));
    EXPECT_EQ(KstCalendar::ParseDateStringToLocalizedTime("2024-01-15T00:00:00+09:00"), Kst(2024y / 1 / 14, 16h));
    EXPECT_EQ(KstCalendar::ParseDateStringToLocalizedTime("InvalidTime"), Kst(2026y / 12 / 26, 9h + 58min + 38s));
    EXPECT_EQ(Lines().size(), 1U);
}

TEST_F(KstCalendarTest, ConversionsAndNow) {
    UtcTime utc = sys_days(2024y / 1 / 14) + 15h;
    EXPECT_EQ(KstCalendar::DateTimeUtcToKst(utc), Kst(2024y / 1 / 15));
    EXPECT_EQ(KstCalendar::DateTimeKstToUtc(Kst(2024y / 1 / 15)), utc);
    // The text form is UTC with a seven-digit fraction, even when the fraction is zero.
    EXPECT_EQ(KstCalendar::DateTimeKstToUtcString(Kst(2024y / 1 / 15)), "2024-01-14T15:00:00.0000000Z");
    EXPECT_EQ(KstCalendar::NowUtc(), sys_days(2026y / 12 / 26) + 8h + 58min + 38s);
    EXPECT_EQ(KstCalendar::NowKst(), Kst(2026y / 12 / 26, 17h + 58min + 38s));
    EXPECT_EQ(KstCalendar::NowDeviceLocal(), Kst(2026y / 12 / 26, 9h + 58min + 38s));
}

// Both results lie strictly after the input: 2024-03-01 00:00 is itself a midnight and a month
// start, yet gives 2024-03-02 and 2024-04-01. The February rows set leap year 2024, where the 28th
// is followed by the 29th, against 2023, where it is followed by March 1.
TEST_F(KstCalendarTest, NextMidnightAndMonthAcrossMonthYearAndLeapDays) {
    struct Case {
        DateTime time;
        DateTime midnight;
        DateTime month;
    };
    const std::vector<Case> cases = {
        {Kst(2024y / 1 / 31, 12h), Kst(2024y / 2 / 1), Kst(2024y / 2 / 1)},
        {Kst(2024y / 12 / 15), Kst(2024y / 12 / 16), Kst(2025y / 1 / 1)},
        {Kst(2024y / 12 / 31, 23h + 59min + 59s), Kst(2025y / 1 / 1), Kst(2025y / 1 / 1)},
        {Kst(2024y / 2 / 28, 23h), Kst(2024y / 2 / 29), Kst(2024y / 3 / 1)},
        {Kst(2024y / 2 / 29, 1h), Kst(2024y / 3 / 1), Kst(2024y / 3 / 1)},
        {Kst(2023y / 2 / 28, 1h), Kst(2023y / 3 / 1), Kst(2023y / 3 / 1)},
        {Kst(2024y / 3 / 1), Kst(2024y / 3 / 2), Kst(2024y / 4 / 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KstCalendar::GetNextMidnightDateTime(c.time), c.midnight);
        EXPECT_EQ(KstCalendar::GetNextMonthFirstDayMidnightDateTime(c.time), c.month);
    }
}

TEST_F(KstCalendarTest, Next4AMIsStrictlyAfter) {
    EXPECT_EQ(KstCalendar::GetNext4AM(Kst(2024y / 1 / 15, 3h + 59min + 59s)), Kst(2024y / 1 / 15, 4h));
    // Exactly 04:00 already belongs to the new day, so the answer is a full day later, while one
    // second earlier gives 04:00 of the same day.
    EXPECT_EQ(KstCalendar::GetNext4AM(Kst(2024y / 1 / 15, 4h)), Kst(2024y / 1 / 16, 4h));
    EXPECT_EQ(KstCalendar::GetNext4AM(Kst(2024y / 1 / 15)), Kst(2024y / 1 / 15, 4h));
    EXPECT_EQ(KstCalendar::GetNext4AM(Kst(2024y / 2 / 29, 23h)), Kst(2024y / 3 / 1, 4h));
    EXPECT_EQ(KstCalendar::GetNext4AM(Kst(2024y / 12 / 31, 5h)), Kst(2025y / 1 / 1, 4h));
}

TEST_F(KstCalendarTest, WeeklyResetIsTheFirstMondayStrictlyAfter) {
    // 2024-01-13 is a Saturday, 2024-01-15 a Monday.
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyTime(Kst(2024y / 1 / 13, 23h + 59min)), Kst(2024y / 1 / 15));
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyTime(Kst(2024y / 1 / 14, 23h + 59min)), Kst(2024y / 1 / 15));
    // Monday 00:00 is the reset itself, so the next one is seven days on, not the same instant.
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyTime(Kst(2024y / 1 / 15)), Kst(2024y / 1 / 22));
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyTime(Kst(2024y / 1 / 15, 12h)), Kst(2024y / 1 / 22));
    // Across a year end (2024-12-29 is a Sunday).
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyTime(Kst(2024y / 12 / 29, 10h)), Kst(2024y / 12 / 30));
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyTime(Kst(2024y / 12 / 31)), Kst(2025y / 1 / 6));
    // Across a leap day (2024-02-26 is a Monday).
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyTime(Kst(2024y / 2 / 29)), Kst(2024y / 3 / 4));
    // Walks the whole week from Monday the 8th in steps of 419 minutes, which shifts the time of
    // day on each pass. The 25 samples end at 23:36 on Sunday the 14th, and all must give Monday
    // the 15th 00:00 KST, written as 15:00 UTC on the 14th.
    for (DateTime time = Kst(2024y / 1 / 8); time < Kst(2024y / 1 / 15); time += 6h + 59min) {
        EXPECT_EQ(KstCalendar::GetNextTargetWeeklyUtcTimeStr(time), "2024-01-14T15:00:00.0000000Z");
    }
    // The last moment before the reset still belongs to the old week; the next check, at the reset
    // itself, moves on by seven days.
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyUtcTimeStr(Kst(2024y / 1 / 14, 23h + 59min + 59s + Ticks(9'999'999))),
              "2024-01-14T15:00:00.0000000Z");
    EXPECT_EQ(KstCalendar::GetNextTargetWeeklyUtcTimeStr(Kst(2024y / 1 / 15)), "2024-01-21T15:00:00.0000000Z");
}

// The count is 0 until the first 04:00 KST after creation, 1 from that moment, and goes up by one
// at each later 04:00. For an account created at 03:00 on January 15, day 1 starts one hour later;
// 2024-02-13T19:00Z is 04:00 KST on February 14, 30 days after that start, hence 31.
TEST_F(KstCalendarTest, NoviceDayStartsAtTheFirst4AMAfterCreation) {
    // Created at 03:00 KST on 2024-01-15.
    const char* createdAt3 = "2024-01-14T18:00:00.0000000Z";
    struct Case {
        const char* now;
        std::int64_t day;
    };
    const std::vector<Case> early = {
        {"2024-01-14T18:59:59Z", 0},  // 03:59:59 KST
        {"2024-01-14T19:00:00Z", 1},  // 04:00 KST
        {"2024-01-15T18:59:59Z", 1},  // 03:59:59 KST the next day
        {"2024-01-15T19:00:00Z", 2}, {"2024-02-13T19:00:00Z", 31},
    };
    for (const auto& c : early) {
        EXPECT_EQ(KstCalendar::GetNoviceDate(c.now, createdAt3), c.day) << c.now;
    }
    // Created at 05:00 KST: day 0 until 04:00 the next day.
    const char* createdAt5 = "2024-01-14T20:00:00Z";
    // Creation at 05:00 has just missed that day's 04:00, so day 0 lasts 23 hours here, against
    // one hour for the account created at 03:00.
    EXPECT_EQ(KstCalendar::GetNoviceDate("2024-01-15T18:59:59Z", createdAt5), 0);
    EXPECT_EQ(KstCalendar::GetNoviceDate("2024-01-15T19:00:00Z", createdAt5), 1);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace Kelvaran::Core


namespace Kelvaran::Core {
namespace {
TEST(TimeCheckManager, IsASceneManagerWithTheCalendarFunctions) {
    Engine::Runtime runtime;
    TimeCheckManager& manager = TimeCheckManager::Instance();
    EXPECT_EQ(&manager, &TimeCheckManager::Instance());
    // 15:00 UTC on January 14 is exactly Monday 00:00 KST, so the weekly reset expected below is
    // the one a week later.
    auto kst = TimeCheckManager::DateTimeUtcToKst(UtcTime{std::chrono::sys_days{std::chrono::year{2024} / 1 / 14}} +
                                                  std::chrono::hours{15});
    EXPECT_EQ(TimeCheckManager::GetNextTargetWeeklyUtcTimeStr(kst), "2024-01-21T15:00:00.0000000Z");
}
}  // namespace
}  // namespace Kelvaran::Core
