/*
 * Steps a simulated server clock and checks what a time fetch does when it crosses a day, week or
 * month in Korean time, nine hours ahead of UTC. A fetch compares the new time with
 * myLastServerTime and raises a GeneralEvent for each period that has turned, so the tests set
 * that field and the clock first and then fetch. A GeneralEventLog alive during the fetch collects
 * the events. The daily reward popup, the developer fetch and the maintenance window are checked
 * against the same Korean calendar.
 */
#include "SaveTestGame.h"

#include "game/common/KstCalendar.h"
#include "game/tools/EventRegister.h"
#include "game/tools/GeneralEvent.h"

namespace SaveTest {

namespace {

// The period events raised while it lives, with their texts.
struct GeneralEventLog : Wrenfold::Tools::WFEventListener<GeneralEvent> {
    // Listening lasts exactly as long as the object, so a log created inside a loop pass holds the
    // events of that pass alone.
    GeneralEventLog() { Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this); }
    ~GeneralEventLog() override { Wrenfold::Tools::EventRegister::WFEventStopListening<GeneralEvent>(this); }
    // Adds one entry to both vectors per event, so names[i] and texts[i] belong together.
    void OnWFEvent(const GeneralEvent& e) override {
        names.emplace_back(Wrenfold::Tools::EnumName(e.generalEventType));
        texts.push_back(e.extraInfo);
    }
    std::vector<std::string> names;
    std::vector<std::string> texts;
};

// Rebuilds the parsed ticks as a UTC time point and casts it to the system clock's own duration,
// so the result can be assigned to now and compared with it.
std::chrono::system_clock::time_point Utc(std::string_view text) {
    auto instant = DateTimeText::ParseInstant(text, std::chrono::minutes(0));
    EXPECT_TRUE(instant) << text;
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::sys_time<Ticks>(instant->time_since_epoch()));
}

}  // namespace

class ServerTimeTest : public SaveFixture {
protected:
    // The fetch's answer once it has arrived.
    std::pair<bool, std::string> Fetch(Device& device) {
        // Empty until the callback runs, which tells "no answer yet" from an answer of false.
        // Frames must be run for the answer to arrive.
        std::optional<std::pair<bool, std::string>> result;
        device.Server().GetServerTimeStrAsync([&](bool ok, const std::string& t) { result.emplace(ok, t); });
        EXPECT_TRUE(device.FramesUntil([&] { return result.has_value(); }));
        return result.value_or(std::pair<bool, std::string>{false, ""});
    }
};

TEST_F(ServerTimeTest, DayWeekAndMonthRolloversOnASteppedServerClock) {
    struct Case {
        const char* what;
        const char* before;  // UTC; KST is 9 hours later
        const char* after;
        std::vector<std::string> events;
    };
    // In the first case 14:59:50Z is Sunday 23:59:50 KST, and 15 seconds later it is Monday, so
    // day and week both turn. The jump from Saturday to Monday expects the daily event alone. The
    // March case has equal month and day numbers, so the year has to count too.
    const std::vector<Case> cases = {
        {"Sunday 23:59:50 to Monday 00:00:05 KST",
         "2026-12-27T14:59:50Z",
         "2026-12-27T15:00:05Z",
         {"DailyInit", "WeeklyInit"}},
        {"Saturday 23:59 to Monday 00:01 KST, no fetch on Sunday",
         "2026-12-26T14:59:00Z",
         "2026-12-27T15:01:00Z",
         {"DailyInit"}},
        {"31 January to 1 February", "2026-01-31T03:00:00Z", "2026-02-01T03:00:00Z", {"DailyInit", "MonthlyInit"}},
        {"15 March to 15 March a year later",
         "2025-03-15T03:00:00Z",
         "2026-03-15T03:00:00Z",
         {"DailyInit", "MonthlyInit"}},
        {"the same KST day", "2026-12-26T01:00:00Z", "2026-12-26T14:59:59Z", {}},
        {"UTC midnight inside one KST day", "2026-12-26T23:00:00Z", "2026-12-27T01:00:00Z", {}},
    };
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew on each pass: the fetch before left its own time here, and the cases are not in
        // calendar order.
        phone.Server().myLastServerTime = c.before;
        now = Utc(c.after);
        GeneralEventLog log;
        auto [ok, text] = Fetch(phone);
        EXPECT_TRUE(ok);
        EXPECT_EQ(text, phone.Server().myLastServerTime);
        // Compared as instants, so the check doesn't depend on how the server writes the time.
        EXPECT_EQ(Utc(text), now);
        EXPECT_EQ(log.names, c.events);
        for (const auto& t : log.texts) EXPECT_EQ(t, text) << "every event carries the new time";
    }
}

TEST_F(ServerTimeTest, FailedFetchAnswersInvalidTimeAndKeepsTheLastTime) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    phone.Server().myLastServerTime = "2026-12-26T08:00:00Z";
    admin->InjectFailure("GetServerTime", ServiceDown(), 1);
    GeneralEventLog log;
    auto [ok, text] = Fetch(phone);
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "InvalidTime");
    EXPECT_EQ(phone.Server().myLastServerTime, "2026-12-26T08:00:00Z");
    EXPECT_TRUE(log.names.empty());

    // The injected failure is used up by now; this fetch fails because the stored time can't be
    // read.
    phone.Server().myLastServerTime = "not a time";
    auto [okAgain, textAgain] = Fetch(phone);
    EXPECT_FALSE(okAgain);
    EXPECT_EQ(textAgain, "InvalidTime");
}

TEST_F(ServerTimeTest, TheDailyRewardPopupOpensOnANewDayOnlyWhileAutoSaving) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    std::vector<std::string> shown;
    phone.Server().GetHooks().showDailyRewardPopup = [&](const std::string& t) { shown.push_back(t); };
    bool tutorial = false;
    // Reads tutorial by reference, so changing the variable below is enough to switch the overlay.
    phone.Server().GetHooks().isTutorialOverlayActive = [&] { return tutorial; };
    phone.Server().myLastServerTime = "2026-12-26T08:00:00Z";
    now = Utc("2026-12-27T08:00:00Z");
    Fetch(phone);
    EXPECT_TRUE(shown.empty()) << "not on the title screen";

    phone.EnterBattle();
    // The previous fetch moved the last time to the 27th even though no popup opened. Without this
    // reset the next fetch would see no new day, and the test would pass for the wrong reason.
    phone.Server().myLastServerTime = "2026-12-26T08:00:00Z";
    tutorial = true;
    Fetch(phone);
    EXPECT_TRUE(shown.empty()) << "not under the tutorial's overlay";
    tutorial = false;
    phone.Server().myLastServerTime = "2026-12-26T08:00:00Z";
    Fetch(phone);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ServerTimeTest, TheDeveloperFetchRunsTheDaysRoutinesWithinOneDay) {
    Device& phone = NewDevice("phone");
    phone.Start();
    phone.SignIn("player-1");
    int restarts = 0;
    phone.Server().GetHooks().restartSpecialAdCountdowns = [&] { ++restarts; };
    // The first case goes from 09:30 to 10:00 KST on one Sunday, where an ordinary fetch raises
    // nothing, yet DailyInit is expected.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"2026-12-27T01:00:00Z", {"DailyInit"}},                 // the same KST Sunday
        {"2026-12-27T15:00:05Z", {"DailyInit", "WeeklyInit"}},  // Sunday to Monday
    };
    // Set once only: the second case continues from the time the first one stored.
    phone.Server().myLastServerTime = "2026-12-27T00:30:00Z";
    for (const auto& [after, events] : cases) {
        SCOPED_TRACE(after);
        now = Utc(after);
        GeneralEventLog log;
        phone.Server().GetServerTimeStrTest();
        EXPECT_TRUE(phone.FramesUntil([&] { return !log.names.empty(); }));
        EXPECT_EQ(log.names, events);
        EXPECT_EQ(Utc(phone.Server().myLastServerTime), now);
    }
    EXPECT_EQ(restarts, 2);

    // Before the sign-in's time is known the fetch only stores the time.
    phone.Server().myLastServerTime = "InvalidTime";
    GeneralEventLog log;
    phone.Server().GetServerTimeStrTest();
    // No event is expected here, so the wait watches the stored time instead of the log.
    EXPECT_TRUE(phone.FramesUntil([&] { return phone.Server().myLastServerTime != "InvalidTime"; }));
    EXPECT_TRUE(log.names.empty());
}

TEST_F(ServerTimeTest, TheMaintenanceWindowIsSundayFromTenToFourUntilFive) {
    // The start lies between 03:40 and 03:55 KST, and the end is exclusive: exactly 05:00 is
    // already outside. 19:10Z on Saturday counts because it is Sunday 04:10 in Korea.
    const std::pair<const char*, bool> cases[] = {
        {"2026-12-26T19:10:00Z", true},   // Sunday 04:10 KST
        {"2026-12-26T18:55:00Z", true},   // Sunday 03:55
        {"2026-12-26T18:40:00Z", false},  // Sunday 03:40: a warning only
        {"2026-12-26T18:20:00Z", false},  // Sunday 03:20
        {"2026-12-26T20:00:00Z", false},  // Sunday 05:00
        {"2026-12-25T19:10:00Z", false},  // Saturday 04:10
    };
    for (const auto& [time, inside] : cases) EXPECT_EQ(ServerManager::IsUnderMaintenanceTime(time), inside) << time;
}

}  // namespace SaveTest

