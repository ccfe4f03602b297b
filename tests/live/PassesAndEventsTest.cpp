#include <string>
#include <vector>

#include "LiveTestScene.h"
#include "game/frame/CORE_CONFIG.h"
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
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    int redraws = 0;
    pass.updatePassTicketProgress = [&] { ++redraws; };
    pass.EarnPassTickets(0);
    pass.EarnPassTickets(-5);
    EXPECT_TRUE(journal.events.empty());
    pass.ActivatePremiumPass();
    EXPECT_EQ(pass.passTickets, 200);
    EXPECT_EQ(pass.premiumPassIsPurchased, 1);
    EXPECT_EQ(pass.GetCurrentPassLevel(), 11);
    pass.ActivatePremiumPassPlus();
    EXPECT_EQ(pass.passTickets, 600);
    EXPECT_EQ(pass.GetOpenableBonusChests(), 1);
    pass.SetBonusRewarded(1, false);
    EXPECT_EQ(pass.GetOpenableBonusChests(), 0);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(journal.Count(DataEventType::ModifyMonthlyPassTickets), 2u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyMonthlyPassIsPurchased), 2u);

    // 600 tickets: level 31; a chest is open, and nothing is claimed yet.
    EXPECT_TRUE(pass.IsRewardTabBadgeOn());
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
    EXPECT_EQ(pass.isWeeklyQuest, (std::vector<bool>{false, true}));
}

TEST_F(PassesTest, MonthlyPassCycleRestartsAfter28DaysWithTheNextUnownedHero) {
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    pass.isHeroOwned = [](int32_t hero) { return hero == 28 || hero == 9; };
    pass.getNewTargetNum = [](int32_t idx) { return mpz_class(10 + idx); };
    int saves = 0;
    pass.saveAndUpload = [&] { ++saves; };

    EXPECT_TRUE(pass.CheckAndInitPassCycleInner("2024-03-01T03:00:00.000Z"));  // KST March 1, 12:00
    EXPECT_EQ(pass.currentMonthlyPassIdx, 2);  // heroes 28 and 9 owned: hero 30
    EXPECT_EQ(pass.passQuestStatusList[6], 16);
    pass.SetPassTickets(300, false);
    // The cycle runs 28 days from the start date's midnight (KST).
    EXPECT_FALSE(pass.CheckAndInitPassCycleInner("2024-03-28T14:59:59.000Z"));
    EXPECT_EQ(pass.passTickets, 300);
    EXPECT_TRUE(pass.CheckAndInitPassCycleInner("2024-03-28T15:00:00.000Z"));
    EXPECT_EQ(pass.passTickets, 0);
    EXPECT_EQ(pass.currentMonthlyPassIdx, 3);
    EXPECT_EQ(pass.normalRewarded, -1);
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(pass.CheckAndInitPassCycleInner("InvalidTime"));

    pass.isHeroOwned = [](int32_t) { return true; };
    EXPECT_EQ(pass.GetNextPassIdx(), -1);
}

TEST_F(PassesTest, ProgressPassListsPerCategory) {
    ProgressPassManager& progress = ProgressPassManager::Instance();
    EXPECT_EQ(progress.progressFreeRewardedList[1], std::vector<int32_t>(10, -1));
    progress.SetFreeRewarded(1, 3, 7, true);
    progress.SetPassRewarded(2, std::vector<int32_t>{0, 1}, true);
    progress.SetPassRewarded(3, 0, 1, true);  // no such category
    progress.SetFreeRewarded(0, -1, 1, true);
    EXPECT_EQ(progress.GetFreeRewarded(1, 3), 7);
    EXPECT_EQ(progress.GetPassRewarded(2, 1), 1);
    EXPECT_EQ(progress.GetPassRewarded(2, 5), -1);
    EXPECT_EQ(journal.Count(DataEventType::ModifyProgressFreeStageRewarded), 1u);
    EXPECT_EQ(journal.Count(DataEventType::ModifyProgressPassHeroesTotalLevelRewarded), 1u);
    EXPECT_EQ(journal.events.size(), 2u);
}

TEST_F(PassesTest, GuidePassActivationOpensThePopup) {
    SpireLifeGuidePopup& guide = SpireLifeGuidePopup::Build(canvas->transform());
    runtime.RunFrame();
    guide.ActivateGuidePass();
    EXPECT_EQ(guide.guidePassPurchased, 1);
    EXPECT_TRUE(guide.isOpen());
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
    EXPECT_FALSE(daily.NeedRewardedAtLoginTime("2024-05-01T00:00:00Z"));
    tutorial.SetBasicTutorialIdx(20, false);
    EXPECT_TRUE(daily.NeedRewardedAtLoginTime("2024-05-01T00:00:00Z"));
    EXPECT_TRUE(daily.NeedRewardedAtLoginTime("InvalidTime"));

    // Claimed at 23:30 KST on May 1; 00:10 KST on May 2 is a new date although under an hour later.
    ASSERT_EQ(daily.ClaimReward("2024-05-01T14:30:00Z"), 0);
    EXPECT_EQ(daily.dailyRewardIndex, 1);
    EXPECT_FALSE(daily.CheckCanGetDailyReward("2024-05-01T14:50:00Z"));
    EXPECT_FALSE(daily.ClaimReward("2024-05-01T14:50:00Z"));
    EXPECT_FALSE(daily.NeedRewardedAtLoginTime("2024-05-01T14:50:00Z"));
    EXPECT_TRUE(daily.NeedRewardedAtLoginTime("2024-05-01T15:10:00Z"));
    EXPECT_FALSE(daily.CheckCanGetDailyReward("InvalidTime"));
    EXPECT_EQ(journal.Count(DataEventType::ModifyDailyRewardIndex), 1u);

    // The seventh claim starts the cycle again.
    daily.SetDailyRewardIndex(6, "2024-05-01T14:30:00Z", false);
    EXPECT_EQ(daily.ClaimReward("2024-05-02T15:00:00Z"), 6);
    EXPECT_EQ(daily.dailyRewardIndex, 0);

    daily.DisplayPopup("2024-05-03T00:00:00Z");
    EXPECT_TRUE(daily.isOpen());
    EXPECT_EQ(daily.displayedServerTime, "2024-05-03T00:00:00Z");
}

TEST_F(PassesTest, DayByDayEventsClaimInOrderWithinTheirWindows) {
    LaunchEventPopup& launch = LaunchEventPopup::Build(canvas->transform());
    SupportEventPopup& support = SupportEventPopup::Build(canvas->transform());
    runtime.RunFrame();

    EXPECT_FALSE(launch.CheckRewardable("2024-01-02T00:00:00Z"));  // no account time yet
    launch.accountCreationTime = "2024-01-01T00:00:00Z";
    EXPECT_TRUE(launch.CheckRewardable("2024-01-30T00:00:00Z"));   // day 29
    EXPECT_FALSE(launch.CheckRewardable("2024-01-31T00:00:00Z"));  // day 30: the window has closed
    ASSERT_EQ(launch.ClaimReward("2024-01-02T00:00:00Z"), 0);
    EXPECT_FALSE(launch.ClaimReward("2024-01-02T10:00:00Z"));  // same KST date
    launch.SetRewardedStatus(6, "2024-01-03T00:00:00Z", false);
    EXPECT_FALSE(launch.CheckRewardable("2024-01-10T00:00:00Z"));  // all seven claimed
    EXPECT_EQ(journal.Count(DataEventType::ModifyLaunchEventRewarded), 1u);

    support.SetRewardedStatus(19, "2030-01-01T00:00:00Z", false);
    support.RefreshAndUpdateNoti("2031-06-01T00:00:00Z");
    EXPECT_TRUE(support.isNotificationOn);  // no end date
    EXPECT_EQ(support.ClaimReward("2031-06-01T00:00:00Z"), 20);
    EXPECT_FALSE(support.isNotificationOn);
    EXPECT_FALSE(support.CheckRewardable("2031-06-05T00:00:00Z"));
    EXPECT_EQ(journal.Count(DataEventType::ModifySupportEventRewarded), 1u);
}

TEST_F(PassesTest, RoutineEventWindowJoinAndBonus) {
    RoutineEventManager& routine = RoutineEventManager::Instance();
    EXPECT_FALSE(RoutineEventManager::IsEventInTime("2024-06-14T14:59:59Z"));
    EXPECT_TRUE(RoutineEventManager::IsEventInTime("2024-06-14T15:00:00Z"));
    EXPECT_FALSE(RoutineEventManager::IsEventInTime("2024-06-21T15:00:00Z"));
    EXPECT_FALSE(RoutineEventManager::IsEventInTime("InvalidTime"));

    routine.UpdateIsInEvent("2024-06-15T00:00:00Z");
    EXPECT_FALSE(routine.isInEvent);
    routine.SetUserRoutineEventIdx(1, true);
    routine.UpdateIsInEvent("2024-06-15T00:00:00Z");
    EXPECT_TRUE(routine.isInEvent);
    EXPECT_EQ(journal.Count(DataEventType::ModifyUserRoutineEventIdx), 1u);

    routine.readBonusInputs = [] { return RoutineEventManager::BonusInputs{6, 0, false, 0, false}; };
    routine.RecalculateCurrentBonus();
    EXPECT_EQ(routine.GetBonusFactoredAmountStageAndDungeon(RoutineEventManager::REWARD_FROM_DUNGEON), 3500);
    routine.readBonusInputs = [] { return RoutineEventManager::BonusInputs{7, 2, true, 1, false}; };
    routine.RecalculateCurrentBonus();
    EXPECT_DOUBLE_EQ(routine.currentAnywhereBonus, 2.0);
    EXPECT_DOUBLE_EQ(routine.currentStageBonus, 0.5 + 0.1 + 2.0);
    EXPECT_EQ(routine.GetBonusFactoredAmountAnywhere(3500), 7000);

    EXPECT_EQ(RoutineEventManager::GetRoutineEventRankingReward(1),
              (std::vector<Reward>{Reward(RewardType::DarkMemory, 10), Reward(RewardType::Diamond, 100000),
                                   Reward(RewardType::RelicFragment, 50000), Reward(RewardType::GoldPack, 10, "24")}));
    EXPECT_EQ(RoutineEventManager::GetRoutineEventRankingReward(8).size(), 2u);
    EXPECT_TRUE(RoutineEventManager::GetRoutineEventRankingReward(9).empty());

    EXPECT_TRUE(RoutineEventManager::IsShadowHero(78));
    EXPECT_FALSE(RoutineEventManager::IsShadowHero(1));
}

}  // namespace
