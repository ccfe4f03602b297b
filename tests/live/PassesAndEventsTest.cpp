/*
 * Checks the passes, the daily login board, the launch and support events and the routine event.
 * Times go in as UTC strings while the rules work on KST dates, so a new day starts at 15:00 UTC
 * and many cases sit right beside that border. State is set through the managers' own setters,
 * whose closing bool decides whether a data event is raised, and the journal counts verify it.
 * Board tests also run frames and read the widgets.
 */
#include <string>
#include <vector>

#include "LiveTestScene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/CORE_CONFIG.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/LaunchEventPopup.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/live/SupportEventPopup.h"
#include "game/quests/GuideTutorialManager.h"

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;

namespace {

class PassesTest : public LiveScene {};

TEST_F(PassesTest, MonthlyPassTicketsAndPremiumActivation) {
    // The totals below are absolute, so the manager has to start without tickets.
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    pass.EarnPassTickets(0);
    pass.EarnPassTickets(-5);
    // Amounts of zero or less are ignored without an event.
    EXPECT_TRUE(journal.events.empty());
    pass.ActivatePremiumPass();
    // A level takes 20 tickets and the first one is free: 200 / 20 + 1 = 11.
    EXPECT_EQ(pass.passTickets, 200);
    EXPECT_EQ(pass.premiumPassIsPurchased, 1);
    EXPECT_EQ(pass.GetCurrentPassLevel(), 11);
    pass.ActivatePremiumPassPlus();
    // The plus pass adds 400 to the 200 already there instead of setting a total.
    EXPECT_EQ(pass.passTickets, 600);
    EXPECT_EQ(pass.GetOpenableBonusChests(), 1);
    pass.SetBonusRewarded(1, false);
    EXPECT_EQ(pass.GetOpenableBonusChests(), 0);
    // One event for each grant of tickets; the two ignored amounts add none.
    EXPECT_EQ(journal.Count(DataEventType::ModifyMonthlyPassTickets), 2u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyMonthlyPassIsPurchased), 2u);

    // 600 tickets: level 31; a chest is open, and nothing is claimed yet.
    EXPECT_TRUE(pass.IsRewardTabBadgeOn());
    // The value is the index of the last claimed entry, with -1 for none. At 29 in both lists all
    // 30 entries are claimed and the badge goes out.
    pass.SetNormalRewarded(29, false);
    pass.SetPremiumRewarded(28, false);
    EXPECT_TRUE(pass.IsRewardTabBadgeOn());  // one premium entry left
    pass.SetPremiumRewarded(29, false);
    EXPECT_FALSE(pass.IsRewardTabBadgeOn());

    pass.InitIsWeeklyQuest();
    pass.AddIsWeeklyQuestIndex();
    pass.AddIsWeeklyQuestIndex();
    pass.SetIsWeeklyQuest(1, true);
    pass.SetIsWeeklyQuest(2, true);  // beyond the flags added: ignored
    // Two flags were added and both began as false, so valid indexes are 0 and 1.
    EXPECT_EQ(pass.isWeeklyQuest, (std::vector<bool>{false, true}));
}

TEST_F(PassesTest, MonthlyPassCycleRestartsAfter28DaysWithTheNextUnownedHero) {
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    pass.isHeroOwned = [](int32_t hero) { return hero == 28 || hero == 9; };
    // Makes each quest's target recognisable by its index: quest 6 gets 10 + 6 = 16.
    pass.getNewTargetNum = [](int32_t idx) { return mpz_class(10 + idx); };
    int saves = 0;
    LiveServices::Current().syncData = [&] { ++saves; };

    EXPECT_TRUE(pass.CheckAndInitPassCycleInner("2024-03-01T03:00:00.000Z"));  // KST March 1, 12:00
    // The search passes over owned heroes, so it skips the first two entries and stops at index 2.
    EXPECT_EQ(pass.currentMonthlyPassIdx, 2);  // heroes 28 and 9 owned: hero 30
    EXPECT_EQ(pass.passQuestStatusList[6], 16);
    pass.SetPassTickets(300, false);
    // The cycle runs 28 days from the start date's midnight (KST).
    EXPECT_FALSE(pass.CheckAndInitPassCycleInner("2024-03-28T14:59:59.000Z"));
    // One second before the border the cycle is left alone, tickets included.
    EXPECT_EQ(pass.passTickets, 300);
    // The start date's midnight in KST is February 29, 15:00 UTC. Adding 28 days gives March 28,
    // 15:00 UTC, and that instant already belongs to the next cycle.
    EXPECT_TRUE(pass.CheckAndInitPassCycleInner("2024-03-28T15:00:00.000Z"));
    EXPECT_EQ(pass.passTickets, 0);
    // Hero 30 is still not owned, yet the index moves from 2 to 3: the search goes on after the
    // pass that just ended.
    EXPECT_EQ(pass.currentMonthlyPassIdx, 3);
    EXPECT_EQ(pass.normalRewarded, -1);
    // One save for each restart; the check that changed nothing did not save.
    EXPECT_EQ(saves, 2);
    // A time that cannot be read never counts as the end of a cycle.
    EXPECT_FALSE(pass.CheckAndInitPassCycleInner("InvalidTime"));

    pass.isHeroOwned = [](int32_t) { return true; };
    // With every hero owned there is no next pass to offer.
    EXPECT_EQ(pass.GetNextPassIdx(), -1);
}

TEST_F(PassesTest, ProgressPassListsPerCategory) {
    ProgressPassManager& progress = ProgressPassManager::Instance();
    // Each slot holds the last claimed index, and -1 stands for nothing claimed.
    EXPECT_EQ(progress.progressFreeRewardedList[1], std::vector<int32_t>(10, -1));
    progress.SetFreeRewarded(1, 3, 7, true);
    progress.SetPassRewarded(2, std::vector<int32_t>{0, 1}, true);
    progress.SetPassRewarded(3, 0, 1, true);  // no such category
    progress.SetFreeRewarded(0, -1, 1, true);
    EXPECT_EQ(progress.GetFreeRewarded(1, 3), 7);
    EXPECT_EQ(progress.GetPassRewarded(2, 1), 1);
    // The list handed in had two values, so slot 5 has no claim and reads as -1.
    EXPECT_EQ(progress.GetPassRewarded(2, 5), -1);
    EXPECT_EQ(journal.Count(DataEventType::ModifyProgressFreeStageRewarded), 1u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyProgressPassHeroesTotalLevelRewarded), 1u);
    // The total proves that the bad category and the negative slot were refused without an event.
    EXPECT_EQ(journal.events.size(), 2u);
}

TEST_F(PassesTest, GuidePassActivationOpensThePopup) {
    SpireLifeGuidePopup& guide = SpireLifeGuidePopup::Build(canvas->transform());
    runtime.RunFrame();
    guide.ActivateGuidePass();
    EXPECT_EQ(guide.guidePassPurchased, 1);
    EXPECT_TRUE(guide.isOpen());
    // Set with false, so this value changes silently, while the premium one below raises its
    // event.
    guide.SetGuidePassNormalRewarded(4, false);
    guide.SetGuidePassPremiumRewarded(2, true);
    EXPECT_EQ(journal.Count(DataEventType::ModifyGuidePassPurchased), 1u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyGuidePassPremiumRewarded), 1u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyGuidePassNormalRewarded), 0u);
}

TEST_F(PassesTest, DailyLoginRewardIsDueOncePerKstDate) {
    DailyRewardPopup& daily = DailyRewardPopup::Build(canvas->transform());
    runtime.RunFrame();
    GuideTutorialManager& tutorial = GuideTutorialManager::Instance();

    tutorial.SetBasicTutorialIdx(19, false);
    // Login rewards wait for the basic tutorial: step 19 is too early and step 20 is enough.
    EXPECT_FALSE(daily.NeedRewardedAtLoginTime("2024-05-01T00:00:00Z"));
    tutorial.SetBasicTutorialIdx(20, false);
    EXPECT_TRUE(daily.NeedRewardedAtLoginTime("2024-05-01T00:00:00Z"));
    // Nothing has been claimed yet, so the login check says yes even when the time cannot be read.
    EXPECT_TRUE(daily.NeedRewardedAtLoginTime("InvalidTime"));

    // Claimed at 23:30 KST on May 1; 00:10 KST on May 2 is a new date although under an hour later.
    EXPECT_TRUE(daily.CheckCanGetDailyReward("2024-05-01T14:30:00Z"));
    daily.SetDailyRewardIndex(1, "2024-05-01T14:30:00Z", true);
    // 23:50 KST, still the date of the claim.
    EXPECT_FALSE(daily.CheckCanGetDailyReward("2024-05-01T14:50:00Z"));
    EXPECT_TRUE(daily.CheckCanGetDailyReward("2024-05-01T15:10:00Z"));
    EXPECT_FALSE(daily.NeedRewardedAtLoginTime("2024-05-01T14:50:00Z"));
    EXPECT_TRUE(daily.NeedRewardedAtLoginTime("2024-05-01T15:10:00Z"));
    // Once a claim is recorded, an unreadable time cannot show that a new date has begun, so the
    // claim is refused.
    EXPECT_FALSE(daily.CheckCanGetDailyReward("InvalidTime"));
    EXPECT_EQ(journal.Count(DataEventType::ModifyDailyRewardIndex), 1u);
}

// The board's marks: none before the first claim, the days before the next one, and after a whole
// cycle all seven until the next day opens.
TEST_F(PassesTest, DailyLoginBoardMarksTheDaysClaimed) {
    DailyRewardPopup& daily = DailyRewardPopup::Build(canvas->transform());
    runtime.RunFrame();
    auto marks = [&] {
        std::vector<bool> received;
        for (const auto& row : daily.board.rows) received.push_back(row.Get()->receivedObj.Get()->activeSelf());
        return received;
    };
    // Gives the focused row's index, or -1 when no row has focus.
    auto focused = [&] {
        int32_t day = -1;
        for (size_t i = 0; i < daily.board.rows.size(); ++i)
            if (daily.board.rows[i].Get()->focusedObj.Get()->activeSelf()) day = static_cast<int32_t>(i);
        return day;
    };
    daily.SetUI("2024-05-01T00:00:00Z");
    EXPECT_EQ(marks(), std::vector<bool>(7, false));
    EXPECT_EQ(focused(), 0);
    // The index names the next day to claim, so 3 marks rows 0 to 2. The claim was made on the
    // same KST date, which is why nothing is focused and the button is off.
    daily.SetDailyRewardIndex(3, "2024-05-01T00:00:00Z", false);
    daily.SetUI("2024-05-01T01:00:00Z");
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, false, false, false, false}));
    EXPECT_EQ(focused(), -1);
    EXPECT_FALSE(daily.board.getButton.Get()->interactable);
    // After the seventh claim the index returns to 0. Together with a claim on the current date
    // that means a finished cycle, not an untouched board, so all seven marks stay until midnight
    // KST.
    daily.SetDailyRewardIndex(0, "2024-05-07T00:00:00Z", false);
    daily.SetUI("2024-05-07T01:00:00Z");
    EXPECT_EQ(marks(), std::vector<bool>(7, true));
    daily.SetUI("2024-05-07T15:00:00Z");  // the next KST day
    EXPECT_EQ(marks(), std::vector<bool>(7, false));
    EXPECT_EQ(focused(), 0);
    EXPECT_TRUE(daily.board.getButton.Get()->interactable);
}

// A day's text has a strip of its own under its icon, inside the cell's focus frame; the claimed
// mark lies on the icon.
TEST_F(PassesTest, ADaysTextLiesBelowItsIcon) {
    DailyRewardPopup& daily = DailyRewardPopup::Build(canvas->transform());
    runtime.RunFrame();
    DailyRewardIndex& day = *daily.board.rows[0].Get();
    auto box = [](Engine::GameObject& object) { return Engine::RectTransform::Of(object).WorldRect(); };
    const Engine::Rect cell = box(day.gameObject()), icon = box(day.rewardIcon.Get()->gameObject());
    const Engine::Rect text = box(day.dayText.Get()->gameObject()), mark = box(*day.receivedObj.Get());
    // World y grows upwards, so lying below means that the text's top edge is no higher than the
    // icon's bottom edge. Touching edges are allowed.
    EXPECT_LE(text.y + text.height, icon.y);
    EXPECT_GE(text.y, cell.y);
    EXPECT_LE(icon.y + icon.height, cell.y + cell.height);
    EXPECT_EQ(mark, icon);
}

TEST_F(PassesTest, DayByDayEventsClaimInOrderWithinTheirWindows) {
    LaunchEventPopup& launch = LaunchEventPopup::Build(canvas->transform());
    SupportEventPopup& support = SupportEventPopup::Build(canvas->transform());
    runtime.RunFrame();

    EXPECT_FALSE(launch.CheckRewardable("2024-01-02T00:00:00Z"));  // no account time yet
    LiveServices::Current().myInDate = [] { return std::string("2024-01-01T00:00:00Z"); };
    EXPECT_TRUE(launch.CheckRewardable("2024-01-30T00:00:00Z"));   // day 29
    EXPECT_FALSE(launch.CheckRewardable("2024-01-31T00:00:00Z"));  // day 30: the window has closed
    launch.SetRewardedStatus(0, "2024-01-02T00:00:00Z", true);
    // 19:00 KST on the date of the claim. The next case is exactly midnight KST, where the new
    // date begins.
    EXPECT_FALSE(launch.CheckRewardable("2024-01-02T10:00:00Z"));  // same KST date
    EXPECT_TRUE(launch.CheckRewardable("2024-01-02T15:00:00Z"));   // the next one
    launch.SetRewardedStatus(6, "2024-01-03T00:00:00Z", false);
    EXPECT_FALSE(launch.CheckRewardable("2024-01-10T00:00:00Z"));  // all seven claimed
    EXPECT_EQ(journal.Count(DataEventType::ModifyLaunchEventRewarded), 1u);
    EXPECT_EQ(launch.Rewards().back(), Reward(RewardType::Hero, 0, "HR_062"));

    // Starts as false, so a true value can come from nowhere but the popup's callback.
    bool badge = false;
    support.onNotificationChanged = [&](bool on) { badge = on; };
    // Fatal on purpose: the indexes 19 and 20 below mean last but one and last just for a board of
    // 21 days.
    ASSERT_EQ(support.dayCount(), 21);
    // Day 20 of 21 is claimed, which leaves one reward. The check comes over a year later to show
    // that the badge does not expire.
    support.SetRewardedStatus(19, "2030-01-01T00:00:00Z", false);
    support.RefreshAndUpdateNoti("2031-06-01T00:00:00Z");
    EXPECT_TRUE(badge);  // no end date
    support.SetRewardedStatus(20, "2031-06-01T00:00:00Z", true);
    support.RefreshAndUpdateNoti("2031-06-05T00:00:00Z");
    EXPECT_FALSE(badge);
    EXPECT_EQ(journal.Count(DataEventType::ModifySupportEventRewarded), 1u);
}

// The support board holds more lines than its list shows: opened, it eases to the day to claim
// (the last one when all are claimed), which then lies inside the list's viewport, while the days
// far from it lie beyond.
TEST_F(PassesTest, SupportBoardOpensOnTheDayToClaim) {
    SupportEventPopup& support = SupportEventPopup::Build(canvas->transform());
    runtime.RunFrame();
    Engine::ScrollRect& list = *support.board.scrollRect.Get();
    // A row is in view when all four of its edges lie inside the viewport; a row cut off by the
    // border does not count.
    auto inView = [&](int32_t day) {
        const Engine::Rect view = list.viewRect()->WorldRect();
        const Engine::Rect cell = Engine::RectTransform::Of(support.board.rows[static_cast<size_t>(day)].Get()->gameObject()).WorldRect();
        return cell.x >= view.x && cell.y >= view.y && cell.x + cell.width <= view.x + view.width &&
               cell.y + cell.height <= view.y + view.height;
    };
    struct Case {
        int32_t claimed;  // the last day claimed, -1 none
        int32_t shown;
        std::vector<int32_t> beyond;
    };
    // The row to show is the one after the last claim: none claimed gives row 0, and 9 gives row
    // 10. After 20 no row follows, so the list stays on row 20.
    for (const Case& c : {Case{-1, 0, {20}}, Case{9, 10, {0, 20}}, Case{20, 20, {0}}}) {
        support.SetRewardedStatus(c.claimed, "2031-06-01T00:00:00Z", false);
        // Opened one day after the claim, so the next day can already be claimed.
        support.DisplayPopup("2031-06-02T00:00:00Z", false, false);
        // The list moves over several frames, and checking right after opening would catch it on
        // its way.
        for (int frame = 0; frame < 90; ++frame) runtime.RunFrame();
        EXPECT_TRUE(inView(c.shown)) << "claimed " << c.claimed << ": day " << c.shown + 1 << " is not in view";
        for (int32_t day : c.beyond) EXPECT_FALSE(inView(day)) << "claimed " << c.claimed << ": day " << day + 1;
    }
}

TEST_F(PassesTest, RoutineEventWindowJoinAndBonus) {
    RoutineEventManager& routine = RoutineEventManager::Instance();
    EXPECT_FALSE(RoutineEventManager::IsEventInTime("2024-06-14T14:59:59Z"));
    // The window opens at midnight KST on June 15 and closes at midnight KST on June 22. The
    // opening instant is inside and the closing one is outside, which gives seven full days.
    EXPECT_TRUE(RoutineEventManager::IsEventInTime("2024-06-14T15:00:00Z"));
    EXPECT_FALSE(RoutineEventManager::IsEventInTime("2024-06-21T15:00:00Z"));
    EXPECT_FALSE(RoutineEventManager::IsEventInTime("InvalidTime"));

    routine.UpdateIsInEvent("2024-06-15T00:00:00Z");
    // The time lies in the window, but the user has not joined. After joining, UpdateIsInEvent has
    // to run again, since isInEvent is a stored result.
    EXPECT_FALSE(routine.isInEvent);
    routine.SetUserRoutineEventIdx(1, true);
    routine.UpdateIsInEvent("2024-06-15T00:00:00Z");
    EXPECT_TRUE(routine.isInEvent);
    EXPECT_EQ(journal.Count(DataEventType::ModifyUserRoutineEventIdx), 1u);

    routine.readBonusInputs = [] { return RoutineEventManager::BonusInputs{6, 0, false, 0, false}; };
    // The bonuses are kept in fields, so a new input reader has no effect until this call.
    routine.RecalculateCurrentBonus();
    EXPECT_EQ(routine.GetBonusFactoredAmountStageAndDungeon(RoutineEventManager::REWARD_FROM_DUNGEON), 3500);
    routine.readBonusInputs = [] { return RoutineEventManager::BonusInputs{7, 2, true, 1, false}; };
    routine.RecalculateCurrentBonus();
    EXPECT_DOUBLE_EQ(routine.currentAnywhereBonus, 2.0);
    // The parts are added, not multiplied: 0.5 + 0.1 + 2.0 = 2.6, and the last part equals the
    // anywhere bonus.
    EXPECT_DOUBLE_EQ(routine.currentStageBonus, 0.5 + 0.1 + 2.0);
    // The anywhere bonus is a plain factor: 3500 * 2.0 = 7000.
    EXPECT_EQ(routine.GetBonusFactoredAmountAnywhere(3500), 7000);

    // Vectors are compared element by element, so the order of the rewards matters as much as
    // their amounts.
    EXPECT_EQ(RoutineEventManager::GetRoutineEventRankingReward(1),
              (std::vector<Reward>{Reward(RewardType::DarkMemory, 10), Reward(RewardType::Diamond, 100000),
                                   Reward(RewardType::RelicFragment, 50000), Reward(RewardType::GoldPack, 10, "24")}));
    // Rank 8 still earns two rewards, while rank 9 is past the end of the table and gets an empty
    // list.
    EXPECT_EQ(RoutineEventManager::GetRoutineEventRankingReward(8).size(), 2u);
    EXPECT_TRUE(RoutineEventManager::GetRoutineEventRankingReward(9).empty());

    EXPECT_TRUE(RoutineEventManager::IsShadowHero(78));
    EXPECT_FALSE(RoutineEventManager::IsShadowHero(1));
}

}  // namespace
