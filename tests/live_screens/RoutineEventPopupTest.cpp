#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/live/RoutineEventManager.h"
#include "game/live/RoutineEventPopup.h"
#include "game/shop/SummonManager.h"

namespace LiveScreens {
namespace {

constexpr const char* kInEvent = "2024-06-16T03:00:00.000Z";  // KST June 16, 12:00

struct RoutineEventTest : LiveScreensScene {
    RoutineEventPopup* popup = nullptr;
    std::string lastServerTime = kInEvent;
    bool badge = false;
    std::vector<int32_t> paid;
    bool payAnswer = true;

    RoutineEventTest() {
        popup = &RoutineEventPopup::Build(canvas->transform());
        LiveServices::Current().myLastServerTime = [this] { return lastServerTime; };
        popup->onNotificationChanged = [this](bool on) { badge = on; };
        popup->payForSummon = [this](int32_t countType) {
            paid.push_back(countType);
            return payAnswer;
        };
        popup->drawDarkCubeReward = [] { return Reward(RewardType::Gold, 1); };
        runtime.RunFrame();
    }
    void Join() { RoutineEventManager::Instance().SetUserRoutineEventIdx(1, false); }
    void Open(bool success, const std::string& time) {
        lastServerTime = time;
        popup->OnClickOpenPopup();
        serverTime.Answer(success, time);
    }
};

TEST_F(RoutineEventTest, OpensOnlyInsideTheEventWindowWithAServerTime) {
    struct Case {
        bool success;
        std::string time;
        bool open;
        bool networkCheck;
    };
    const std::vector<Case> cases = {
        {false, "", false, true},
        {true, "InvalidTime", false, true},
        {true, "2024-06-14T14:59:59.000Z", false, false},
        {true, "2024-06-21T15:00:00.000Z", false, false},
        {true, "2024-06-14T15:00:00.000Z", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        popup->ClosePopupWithNoSound();
        networkCheck->ClosePopupWithNoSound();
        Open(c.success, c.time);
        EXPECT_FALSE(ui->isLoadingShown());
        EXPECT_EQ(popup->isOpen(), c.open);
        EXPECT_EQ(networkCheck->isOpen(), c.networkCheck);
    }
    // Not joined: the cover with the join button, and the hub badge invites to join.
    EXPECT_TRUE(Shown(popup->startDimmingObj));
    popup->RefreshAndUpdateNoti();
    EXPECT_TRUE(badge);

    Tap(popup->gameObject(), "JoinButton");
    EXPECT_TRUE(RoutineEventManager::Instance().IsJoinedCurrentEvent());
    EXPECT_EQ(journal.Count(DataEventType::ModifyUserRoutineEventIdx), 1u);
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(uploads, 1);
    serverTime.Answer(true, kInEvent);
    EXPECT_FALSE(Shown(popup->startDimmingObj));
    EXPECT_TRUE(popup->board.getButton.Get()->interactable);
    EXPECT_TRUE(popup->board.rows[0].Get()->focusedObj.Get()->activeSelf());
}

// The seven days hold more lines than the board's list shows: opened, the list eases to the day to
// claim, or is at once on the next day when today's is taken (on the last when all are), which then
// lies inside the list's viewport while the days of the other line lie beyond.
TEST_F(RoutineEventTest, BoardShowsTheDayToClaimInsideItsList) {
    Join();
    Engine::ScrollRect& list = *popup->board.scrollRect.Get();
    auto inView = [&](int32_t day) {
        const Engine::Rect view = list.viewRect()->WorldRect();
        const Engine::Rect cell = Engine::RectTransform::Of(popup->board.rows[static_cast<size_t>(day)].Get()->gameObject()).WorldRect();
        return cell.x >= view.x && cell.y >= view.y && cell.x + cell.width <= view.x + view.width &&
               cell.y + cell.height <= view.y + view.height;
    };
    struct Case {
        int32_t received;  // the last day taken, -1 none
        std::string lastClaim;
        int frames;  // an ease takes its frames; a move at once none
        int32_t shown;
        std::vector<int32_t> beyond;
    };
    const std::vector<Case> cases = {
        {-1, "InvalidTime", 90, 0, {4, 6}},
        {3, "2024-06-15T03:00:00.000Z", 90, 4, {0, 3}},  // yesterday's claim: day 5 to take
        {0, kInEvent, 0, 1, {4, 6}},                      // today's is taken: day 2 next, at once
        {4, kInEvent, 0, 5, {0, 3}},
        {6, "2024-06-15T03:00:00.000Z", 0, 6, {0}},  // all seven taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        RoutineEventManager::Instance().SetDailyRewardedStatus(c.received, c.lastClaim, false);
        popup->DisplayPopup(kInEvent, false, false);
        for (int frame = 0; frame < c.frames; ++frame) runtime.RunFrame();
        EXPECT_TRUE(inView(c.shown)) << "day " << c.shown + 1 << " is not in view";
        for (int32_t day : c.beyond) EXPECT_FALSE(inView(day)) << "day " << day + 1;
        EXPECT_EQ(popup->board.getButton.Get()->gameObject().activeSelf(), c.frames > 0);
    }
}

// Each claim is tested again on the time fetched for it; one claim per KST date, seven in all.
TEST_F(RoutineEventTest, DailyRewardPaysOncePerKstDateOnTheFetchedTime) {
    Join();
    Open(true, kInEvent);
    struct Step {
        std::string time;
        bool pays;
        int32_t dayAfter;
    };
    const std::vector<Step> steps = {
        {"2024-06-16T14:59:00.000Z", true, 0},   // June 16, 23:59 KST
        {"2024-06-16T14:59:30.000Z", false, 0},  // the same date: a second tap pays nothing
        {"2024-06-16T15:01:00.000Z", true, 1},   // June 17, 00:01 KST
        {"2024-06-17T15:01:00.000Z", true, 2},
        {"2024-06-18T15:01:00.000Z", true, 3},
        {"2024-06-19T15:01:00.000Z", true, 4},
        {"2024-06-20T15:01:00.000Z", true, 5},
        {"2024-06-21T15:01:00.000Z", false, 5},  // the event has ended
    };
    mpz_class expected = holdings->GetMonetary(MonetaryType::DarkCube);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.time);
        popup->GetDailyRewards();
        serverTime.Answer(true, s.time);
        if (s.pays) expected += RoutineEventPopup::dailyRewardCounts[static_cast<size_t>(s.dayAfter)];
        EXPECT_EQ(holdings->GetMonetary(MonetaryType::DarkCube), expected);
        EXPECT_EQ(RoutineEventManager::Instance().dailyRewardReceivedIdx, s.dayAfter);
    }
    // A seventh day left? Only inside the window: the last day is paid there, then nothing more.
    RoutineEventManager::Instance().SetDailyRewardedStatus(5, "2024-06-19T15:01:00.000Z", false);
    popup->GetDailyRewards();
    serverTime.Answer(true, "2024-06-20T15:30:00.000Z");
    EXPECT_EQ(RoutineEventManager::Instance().dailyRewardReceivedIdx, 6);
    EXPECT_FALSE(popup->CanGetDailyReward("2024-06-21T10:00:00.000Z"));
    const int requests = serverTime.requests;
    popup->GetDailyRewards();
    EXPECT_EQ(serverTime.requests, requests);  // nothing to claim: no fetch at all
}

TEST_F(RoutineEventTest, BadgeOfAJoinedPlayerFollowsTheDailyRewardAndTheCheapestSummon) {
    Join();
    RoutineEventManager::Instance().SetDailyRewardedStatus(0, kInEvent, false);
    struct Case {
        int64_t darkCubes;
        bool on;
    };
    for (const Case& c : std::vector<Case>{{34999, false}, {35000, true}}) {
        holdings->SetMonetary(MonetaryType::DarkCube, c.darkCubes, false);
        popup->RefreshAndUpdateNoti();
        EXPECT_EQ(badge, c.on) << c.darkCubes;
        popup->UpdateDarkCubeStatusAmountText();
        EXPECT_EQ(popup->summonButtons[0].Get()->interactable, c.on);
        EXPECT_FALSE(popup->summonButtons[1].Get()->interactable);
    }
    lastServerTime = "2024-06-21T15:00:00.000Z";  // after the event: no badge at all
    popup->RefreshAndUpdateNoti();
    EXPECT_FALSE(badge);
}

TEST_F(RoutineEventTest, EveryTwoHundredthPullGivesThePrize) {
    struct Case {
        int32_t before;
        int32_t pulls;
        std::vector<int32_t> prizePulls;  // 0-based positions in the summon
    };
    const std::vector<Case> cases = {
        {199, 35, {0}},
        {0, 1000, {199, 399, 599, 799, 999}},
        {10, 35, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const auto rewards = popup->DrawSummonRewards(c.before, c.pulls);
        ASSERT_EQ(static_cast<int32_t>(rewards.size()), c.pulls);
        std::vector<int32_t> prizes;
        for (int32_t i = 0; i < c.pulls; ++i)
            if (rewards[static_cast<size_t>(i)] == RoutineEventPopup::GetPrizeReward(false)) prizes.push_back(i);
        EXPECT_EQ(prizes, c.prizePulls);
    }
    EXPECT_EQ(RoutineEventPopup::GetPrizeReward(true), Reward(RewardType::DarkMemory, 1));
}

TEST_F(RoutineEventTest, SummonPaysCountsGrantsAndUploadsOnceAfterASeries) {
    Join();
    Open(true, kInEvent);
    SummonManager::Instance().SetSummonCountList({0, 0, 0, 0, 0, 0, 199}, false);
    const mpz_class gold = holdings->GetMonetary(MonetaryType::Gold);
    popup->OnClickDarkCubeSummonButton(1);
    popup->OnClickDarkCubeSummonButton(2);
    EXPECT_EQ(paid, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SummonManager::Instance().GetSummonCount(SummonType::DarkCube), 199 + 35 + 105);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Gold) - gold, 35 + 105 - 1);  // one pull was the prize
    EXPECT_EQ(TextOf(popup->summonCountText), "139 / 200");
    EXPECT_EQ(uploads, 0);
    for (int i = 0; i < 11 * 60; ++i) runtime.RunFrame();
    EXPECT_EQ(uploads, 1);

    payAnswer = false;  // not enough dark cubes: the summon manager refuses
    popup->OnClickDarkCubeSummonButton(3);
    EXPECT_EQ(SummonManager::Instance().GetSummonCount(SummonType::DarkCube), 199 + 35 + 105);
}

}  // namespace
}  // namespace LiveScreens
