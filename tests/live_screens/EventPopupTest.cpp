/*
 * Checks the event hub: which event rows it lists for a given server time and account creation
 * time, where a row's button leads, and how single event badges add up to the hub's badge. An
 * opening runs in two steps: OpenPopup queues a time request and shows the loading cover, then the
 * test's Answer delivers the time and the hub opens or stays closed. The fixture replaces the
 * hub's outgoing callbacks with a list and a counter, so tests read what the hub asked for instead
 * of opening real event popups.
 */
#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "game/live/EventPopup.h"
#include "game/live/SupportEventPopup.h"
#include "game/tools/KelvaranToolsRemainingTime.h"

namespace LiveScreens {
namespace {

// Rows and badges are held in arrays indexed by the numeric value of EventType, which is why the
// helpers cast the type to an index.
struct EventHubTest : LiveScreensScene {
    EventPopup* hub = nullptr;
    std::vector<EventType> opened;
    int drawerUpdates = 0;

    EventHubTest() {
        hub = &EventPopup::Build(canvas->transform());
        hub->openEventPopup = [this](EventType type) { opened.push_back(type); };
        hub->updateDrawerNoti = [this] { ++drawerUpdates; };
        // One frame runs after the build, so the hub has been through a frame before a test opens
        // it.
        runtime.RunFrame();
    }
    bool RowShown(EventType type) const { return Shown(hub->eventIndices[static_cast<size_t>(type)]); }
    bool TimeShown(EventType type) const { return Shown(hub->eventIndices[static_cast<size_t>(type)].Get()->timeObj); }
};

// The end time of an event is a text that is either one of three fixed words or a timestamp. A
// text that is none of the words, such as the ISO time here, counts as a fixed date.
TEST(EventDurationTypeTest, EndTimeTextsGiveTheDurationType) {
    EXPECT_EQ(EventDurationTypeOfEndTime("Expired"), EventDurationType::Expired);
    EXPECT_EQ(EventDurationTypeOfEndTime("InvalidTime"), EventDurationType::NoDuration);
    EXPECT_EQ(EventDurationTypeOfEndTime("LimitedDuration"), EventDurationType::LimitedDuration);
    EXPECT_EQ(EventDurationTypeOfEndTime("2024-06-21T15:00:00.000Z"), EventDurationType::FixedDate);
}

// Rows by the server time of the opening: the launch event for 30 days from the account's creation,
// the routine event inside its window [2024-06-14T15:00Z, 2024-06-21T15:00Z).
TEST_F(EventHubTest, RowsShowByTheEventTableAndTheFetchedServerTime) {
    struct Case {
        std::string serverTime;
        bool launch;
        bool routine;
    };
    const std::vector<Case> cases = {
        {"2024-05-10T03:00:00.000Z", true, false},
        {"2024-05-31T02:59:59.000Z", true, false},   // the last second of day 30
        {"2024-05-31T03:00:00.000Z", false, false},  // 30 days after creation
        {"2024-06-14T14:59:59.000Z", false, false},
        {"2024-06-14T15:00:00.000Z", false, true},
        {"2024-06-21T14:59:59.000Z", false, true},
        {"2024-06-21T15:00:00.000Z", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverTime);
        // The hub is not closed between cases, so from the second case on this call must fetch
        // again and redraw the rows of an open hub.
        hub->OpenPopup();
        EXPECT_TRUE(ui->isLoadingShown());
        serverTime.Answer(true, c.serverTime);
        EXPECT_FALSE(ui->isLoadingShown());
        ASSERT_TRUE(hub->isOpen());  // an open hub is refreshed by a second opening
        EXPECT_TRUE(RowShown(EventType::SpireLifeGuide));
        EXPECT_TRUE(RowShown(EventType::SupportEvent));
        // The support event has no end, so its row is listed without a remaining time.
        EXPECT_FALSE(TimeShown(EventType::SupportEvent));
        EXPECT_EQ(RowShown(EventType::LaunchEvent), c.launch);
        EXPECT_EQ(RowShown(EventType::RoutineEvent), c.routine);
    }
    EXPECT_EQ(LiveScreensScene::TextOf(hub->eventIndices[0].Get()->titleText),
              General("EVENT_SpireLifeGuide"));
}

TEST_F(EventHubTest, LaunchRowShowsTheTimeLeftAndAnUnknownCreationHidesIt) {
    hub->OpenPopup();
    serverTime.Answer(true, "2024-05-29T01:00:00.000Z");  // 2 days 2 hours before the end
    ASSERT_TRUE(RowShown(EventType::LaunchEvent));
    EXPECT_TRUE(TimeShown(EventType::LaunchEvent));
    // The creation time is 2024-05-01T03:00Z, so the launch event ends at 2024-05-31T03:00Z. From
    // 2024-05-29T01:00Z that leaves 50 hours.
    EXPECT_EQ(TextOf(hub->eventIndices[2].Get()->timeText),
              KelvaranTools::GetLocalizedRemainingTimeString(std::chrono::hours(50)));
    // The rows are checked again without a new fetch. The server time is still inside the 30 days,
    // so the missing creation time alone hides the row.
    inDate = "";
    hub->CheckAndShowAllEventIndices();
    EXPECT_FALSE(RowShown(EventType::LaunchEvent));
}

TEST_F(EventHubTest, FailedFetchLeavesTheHubClosed) {
    hub->OpenPopup();
    serverTime.Answer(false, "");
    EXPECT_FALSE(hub->isOpen());
    EXPECT_TRUE(networkCheck->isOpen());
}

TEST_F(EventHubTest, RowsOpenTheirEventAndTheHubBadgeSumsTheEventBadges) {
    // The fetched time is 14 days after this creation and inside the routine window, so all four
    // rows are shown and can be tapped. With the default creation time the launch row would be
    // hidden.
    inDate = "2024-06-01T03:00:00.000Z";
    hub->OpenPopup();
    serverTime.Answer(true, "2024-06-15T03:00:00.000Z");
    for (int32_t i = 0; i < EventPopup::kEventCount; ++i)
        Tap(hub->eventIndices[static_cast<size_t>(i)].Get()->gameObject(), "EnterButton");
    EXPECT_EQ(opened, (std::vector<EventType>{EventType::SpireLifeGuide, EventType::SupportEvent,
                                              EventType::LaunchEvent, EventType::RoutineEvent}));

    // The side drawer hears of every change, the badge lit as well as put out.
    hub->SetEventNotification(EventType::LaunchEvent, true);
    EXPECT_EQ(drawerUpdates, 1);
    hub->SetEventNotification(EventType::RoutineEvent, true);
    EXPECT_TRUE(hub->mainNotification.Get()->isOn());
    hub->SetEventNotification(EventType::LaunchEvent, false);
    // The routine badge is still on, so putting out the launch badge must not put out the sum.
    EXPECT_TRUE(hub->mainNotification.Get()->isOn());
    // Three calls give three updates, although the hub's own badge changed just once so far. The
    // drawer update follows the single event badge, not the sum.
    EXPECT_EQ(drawerUpdates, 3);
    hub->SetEventNotification(EventType::RoutineEvent, false);
    EXPECT_FALSE(hub->mainNotification.Get()->isOn());
    EXPECT_EQ(drawerUpdates, 4);
}

TEST_F(EventHubTest, AnEventPopupsBadgeReachesTheHub) {
    SupportEventPopup& support = SupportEventPopup::Build(canvas->transform());
    // The support popup does not know the hub. This callback is the link that carries its badge
    // state over.
    support.onNotificationChanged = [this](bool on) { hub->SetEventNotification(EventType::SupportEvent, on); };
    support.RefreshAndUpdateNoti("2024-06-15T03:00:00.000Z");
    EXPECT_TRUE(hub->indexNotifications[1].Get()->isOn());
    EXPECT_TRUE(hub->mainNotification.Get()->isOn());
    support.OnClickOpenPopup();
    serverTime.Answer(true, "2024-06-15T03:00:00.000Z");
    Tap(support.board.getButton.Get()->gameObject());
    // The claim asks for the server time again, so a second answer is needed after the one that
    // opened the popup. Without it the reward would stay pending.
    serverTime.Answer(true, "2024-06-15T03:00:00.000Z");
    // Index 0 is the first reward. Once it is taken the support badge goes out, and with no other
    // event lit the hub's badge follows.
    EXPECT_EQ(support.rewardedIndex, 0);
    EXPECT_FALSE(hub->mainNotification.Get()->isOn());
}

}  // namespace
}  // namespace LiveScreens
