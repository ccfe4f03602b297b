/*
 * Runs the daily and weekly quest managers together with the mission window, over the tables the
 * shared scene loads. A test sets measures such as the best stage or the watched ads, sets targets
 * silently, then refreshes, taps or raises an event, and compares holdings, rows and badges. A
 * claim depends on the measure and the stored target, a bonus on the cleared quests and the
 * highest milestone taken, which is -1 when none is. Showing a tab can itself reset quests, so the
 * stored start time matters before one is opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QuestRowsScene.h"
#include "game/quests/DailyQuestListIndex.h"
#include "game/quests/WeeklyQuestListIndex.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace QuestRows {
namespace {

// The shipped daily table: QSD_000 reach stage +5 (150 Diamonds), QSD_001 dungeons +2, QSD_002 ads
// +3 (the ad row), QSD_003..007 summons +11, QSD_008..012 levels.
struct PeriodQuests : QuestRowsScene {
    // Every daily quest far from done, so a case switches on only what it sets.
    void FarTargets() {
        // The list keeps its loaded size; a shorter one would be padded with -1, which counts as
        // claimed.
        daily->SetQuestList(std::vector<mpz_class>(daily->questProgressList.size(), mpz_class(1000000)), false);
        // Marks the last milestone as taken, so no open bonus can light a badge.
        daily->SetBonusRewarded(PeriodQuestBoard::kBonusMilestones - 1, false);
        daily->SetQuestStartTime(serverTime, false);  // today's quests: showing the tab resets nothing
    }
    // Finds a row by quest index and not by position, since rows are reordered: claimed ones go to
    // the end.
    DailyQuestListIndex& DailyRow(int32_t idx) {
        for (const auto& handle : daily->questListIndices())
            if (auto* row = static_cast<DailyQuestListIndex*>(handle.Get()); row && row->questIdx == idx) return *row;
        ADD_FAILURE() << "no daily row " << idx;
        // ADD_FAILURE records the failure without leaving, so a reference still has to be
        // returned. The first row serves, which needs a list that is not empty.
        return *static_cast<DailyQuestListIndex*>(daily->questListIndices().front().Get());
    }
};

// A new target is the current measure plus the table's step: 40 + 5 = 45 for the stage, 7 + 3 = 10
// for ads, 0 + 11 = 11 for summons. Progress made before the reset therefore does not count
// towards the new quest.
TEST_F(PeriodQuests, AResetGivesClaimedQuestsTheirMeasurePlusTheTableTarget) {
    player->bestStage = 40;
    ads->adWatched = 7;
    std::vector<mpz_class> list(daily->questProgressList.size(), mpz_class(-1));
    list[1] = 3;  // reached but not claimed before midnight: keeps its target
    dungeons->SetDungeonLevel(DungeonType::Mine, 3, false);
    daily->SetQuestList(list, false);
    int saves = 0;
    daily->saveAndUpload = [&] { ++saves; };
    ASSERT_TRUE(daily->CheckAndInitQuestsInner("2024-06-12T01:00:00.000Z"));
    EXPECT_EQ(daily->questProgressList[0], 45);
    EXPECT_EQ(daily->questProgressList[1], 3);
    EXPECT_EQ(daily->questProgressList[2], 10);
    EXPECT_EQ(daily->questProgressList[3], 11);  // no summons yet
    EXPECT_EQ(saves, 1);
    // Quest 1 meets its kept target of 3, while quest 0 now wants stage 45 and the player stands
    // at 40.
    EXPECT_TRUE(daily->CanClearQuest(1));
    EXPECT_FALSE(daily->CanClearQuest(0));

    weekly->SetQuestList({}, false);
    ASSERT_TRUE(weekly->CheckAndInitQuestsInner("2024-06-12T01:00:00.000Z"));
    EXPECT_EQ(weekly->questProgressList[0], 40 + 30);
}

TEST_F(PeriodQuests, TheDailyBadgeIsNormalForPlainRowsAndMilestonesAndAdForAdRowsAlone) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool shown;
        NotificationType type;
    };
    const std::vector<Case> cases = {
        {"nothing claimable", [] {}, false, NotificationType::Normal},
        {"a plain row reached", [&] { daily->UpdateQuestProgress(0, 5, false), player->bestStage = 5; }, true,
         NotificationType::Normal},
        {"only the ad row reached", [&] { daily->UpdateQuestProgress(2, 3, false), ads->adWatched = 3; }, true,
         NotificationType::Ad},
        {"two claimed, first milestone open", [&] {
             daily->UpdateQuestProgress(4, -1, false), daily->UpdateQuestProgress(5, -1, false);
             daily->SetBonusRewarded(-1, false);
         },
         true, NotificationType::Normal},
        {"three claimed, milestone 1 taken", [&] {
             for (int i : {4, 5, 6}) daily->UpdateQuestProgress(i, -1, false);
             daily->SetBonusRewarded(1, false);
         },
         false, NotificationType::Normal},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so targets, milestone and measures go back to neutral
        // before each setUp. Otherwise the plain row reached in the second case would still make
        // the badge Normal in the third, where Ad is expected.
        FarTargets();
        player->bestStage = 0;
        ads->adWatched = 0;
        c.setUp();
        daily->CheckAndShowNoti(false);
        // The badge is the mission window's daily tab badge, and the window's badges follow it.
        EXPECT_EQ(On(mission->questInnerTabNotiObjs[0]), c.shown) << c.name;
        EXPECT_EQ(On(mission->tabNotiObjs[0]), c.shown) << c.name;
        EXPECT_EQ(On(mission->notiObj), c.shown) << c.name;
        // The type is compared for lit badges alone; for a hidden badge the type in the table is a
        // filler.
        if (c.shown) {
            EXPECT_EQ(mission->questInnerTabNotiObjs[0].Get()->notiType, c.type) << c.name;
            EXPECT_EQ(mission->tabNotiObjs[0].Get()->notiType, c.type) << c.name;
        }
    }
}

// Four cleared quests make 4 / 2 = milestone 2. With milestone 1 taken the badge is lit; with 2
// taken nothing is left to claim.
TEST_F(PeriodQuests, WeeklyBadgeCountsTwoClearedQuestsPerMilestone) {
    weekly->SetQuestList(Values({-1, -1, -1, -1, 1000000, 1000000}), false);
    weekly->SetBonusRewarded(1, false);
    weekly->CheckAndShowNoti(false);
    EXPECT_EQ(weekly->GetReachedMilestone(), 2);
    EXPECT_TRUE(OnAs(mission->questInnerTabNotiObjs[1], NotificationType::Normal));
    weekly->SetBonusRewarded(2, false);
    weekly->CheckAndShowNoti(false);
    EXPECT_FALSE(On(mission->questInnerTabNotiObjs[1]));
}

TEST_F(PeriodQuests, ASingleClaimPaysTheRowsRewardOnce) {
    FarTargets();
    player->bestStage = 12;
    daily->UpdateQuestProgress(0, 10, false);
    ShowQuestTab(0);
    DailyQuestListIndex& row = DailyRow(0);
    ASSERT_TRUE(row.IsRewardButtonUsable());
    // The row counts within the table's step, not from zero: target 10 less 5 gives a start of 5,
    // and stage 12 is 7 beyond it, shown as no more than 5.
    EXPECT_EQ(row.questProgressText.Get()->text, "5/5");
    const std::string before = Diamonds();
    Tap(row.rewardButton.Get()->gameObject());
    EXPECT_EQ(std::stol(Diamonds()), std::stol(before) + 150);
    EXPECT_EQ(daily->questProgressList[0], -1);
    EXPECT_TRUE(row.IsClearedObjShown());
    EXPECT_FALSE(row.IsRewardButtonUsable());
    EXPECT_EQ(row.shownStatus(), RewardButtonStatus::AlreadyRewarded);
    // A stale call after the claim pays nothing.
    row.OnClickRewardButton();
    row.GetRewardInnerProcess();
    EXPECT_EQ(std::stol(Diamonds()), std::stol(before) + 150);
    // The claimed row went to the end of the list.
    EXPECT_EQ(row.transform().GetSiblingIndex(), daily->questListIndicesWrapperObj.Get()->transform().childCount() - 1);
}

TEST_F(PeriodQuests, AnAdRowPaysOnlyAfterAnEarnedAd) {
    FarTargets();
    ads->adWatched = 3;
    daily->UpdateQuestProgress(2, 3, false);
    ShowQuestTab(0);
    DailyQuestListIndex& row = DailyRow(2);
    ASSERT_TRUE(row.isBonus);
    EXPECT_TRUE(row.adObj.Get()->activeSelf());
    const std::string before = Diamonds();

    row.OnClickRewardButton();  // no ads linked: nothing paid
    EXPECT_EQ(Diamonds(), before);

    std::function<void(bool)> pending;
    // Keeps the callback instead of answering at once, so the state can be checked while the ad is
    // still running.
    questLinks.playRewardedAd = [&](std::function<void(bool)> done) { pending = std::move(done); };
    row.OnClickRewardButton();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(ui->isLoadingShown());
    // An ad that was not earned ends the loading display and leaves the quest claimable, so the
    // next click can start another ad.
    pending(false);
    EXPECT_FALSE(ui->isLoadingShown());
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(daily->CanClearQuest(2));

    row.OnClickRewardButton();
    pending(true);
    EXPECT_EQ(std::stol(Diamonds()), std::stol(before) + 150);
    EXPECT_TRUE(daily->IsQuestCleared(2));
}

TEST_F(PeriodQuests, RewardAllSkipsAdRowsUntilAdsAreRemovedAndTakesTheShownMilestones) {
    FarTargets();
    player->bestStage = 5;
    ads->adWatched = 3;
    daily->UpdateQuestProgress(0, 5, false);
    daily->UpdateQuestProgress(2, 3, false);
    daily->UpdateQuestProgress(3, 0, false);  // no target yet: not claimable
    daily->SetBonusRewarded(-1, false);
    ShowQuestTab(0);
    ASSERT_TRUE(mission->CanGetBonusRewards());  // milestone 0 is open from the start of the day
    ASSERT_TRUE(daily->rewardAllButton.Get()->interactable);
    const long diamonds = std::stol(Diamonds());
    const long crystals = std::stol(HeroCrystals());
    daily->OnClickRewardAllButton();
    EXPECT_EQ(std::stol(Diamonds()), diamonds + 150);
    EXPECT_EQ(std::stol(HeroCrystals()), crystals + 300);  // milestone 0
    EXPECT_EQ(daily->bonusRewarded, 0);
    EXPECT_TRUE(daily->CanClearQuest(2));  // the ad row waits for its ad
    // The button hides although quest 2 is reached, because it cannot take an ad row while ads are
    // on.
    EXPECT_FALSE(daily->rewardAllButton.Get()->gameObject().activeSelf());
    EXPECT_TRUE(OnAs(mission->questInnerTabNotiObjs[0], NotificationType::Ad));

    purchases->isAdRemoved = 1;
    // With ads removed the ad row is taken like a plain one. After this refresh the button pays
    // its 150 too, which makes 300 in all.
    daily->UpdateRewardAllObjs();
    EXPECT_TRUE(daily->rewardAllButton.Get()->interactable);
    daily->OnClickRewardAllButton();
    EXPECT_EQ(std::stol(Diamonds()), diamonds + 300);
    EXPECT_TRUE(daily->IsQuestCleared(2));

    // Nothing left: no grant, an error toast.
    const long after = std::stol(Diamonds());
    daily->OnClickRewardAllButton();
    EXPECT_EQ(std::stol(Diamonds()), after);
    EXPECT_EQ(Toast(), General("NO_REWARD"));
}

TEST_F(PeriodQuests, DataEventsRedrawRowsAndBadgesOnlyWhileAutoSaving) {
    FarTargets();
    daily->UpdateQuestProgress(0, 5, false);
    ShowQuestTab(0);
    ASSERT_FALSE(DailyRow(0).IsRewardButtonUsable());
    autoSaving = false;
    // Stage 5 meets the target of 5, so a row that stays unusable shows that the event was passed
    // over, not that the quest is unreached.
    player->SetBestStage(5, true);
    EXPECT_FALSE(DailyRow(0).IsRewardButtonUsable());
    EXPECT_FALSE(On(mission->questInnerTabNotiObjs[0]));
    autoSaving = true;
    // The earlier event is gone, so a further stage is needed to raise one that is followed.
    player->SetBestStage(6, true);
    EXPECT_TRUE(DailyRow(0).IsRewardButtonUsable());
    EXPECT_TRUE(On(mission->questInnerTabNotiObjs[0]));
    EXPECT_EQ(DailyRow(0).transform().GetSiblingIndex(), 0);
}

TEST_F(PeriodQuests, TheDayChangeEventResetsAndRedraws) {
    // The empty list is padded with -1, and opening the tab then resets it with the scene's server
    // time.
    daily->SetQuestList({}, false);
    ShowQuestTab(0);
    ASSERT_NE(daily->questStartTime, "InvalidTime");  // the tab reset a new account's quests
    // Marks quest 0 as claimed, so that a reset would show as a new target in place of -1.
    daily->UpdateQuestProgress(0, -1, false);
    GeneralEvent::Trigger(GeneralEventType::DailyInit, "2024-06-12T14:59:00.000Z");  // 23:59 KST, same day
    EXPECT_EQ(daily->questProgressList[0], -1);
    player->bestStage = 20;
    // One minute later, but past midnight in Korea: quest 0 gets stage 20 + 5 = 25.
    GeneralEvent::Trigger(GeneralEventType::DailyInit, "2024-06-12T15:00:00.000Z");  // next day
    EXPECT_EQ(daily->questProgressList[0], 25);
    EXPECT_EQ(mission->dailyAndWeeklyQuestTopTitleText.Get()->text,
              KelvaranTools::GetLocalizedString("General", "QUEST_DAILY"));
}

}  // namespace
}  // namespace QuestRows

namespace QuestRows {
namespace {

// The claim takes two steps, the window's button and then the confirmation popup. No quest is
// claimed beforehand, so milestone 0 needs none.
TEST_F(PeriodQuests, AMilestoneClaimedFromTheWindowClearsTheBadge) {
    FarTargets();
    daily->SetBonusRewarded(-1, false);
    daily->CheckAndShowNoti(false);
    ShowQuestTab(0);
    ASSERT_TRUE(OnAs(mission->questInnerTabNotiObjs[0], NotificationType::Normal));
    const long crystals = std::stol(HeroCrystals());
    mission->OnClickGetDailyAndWeeklyBonusReward();
    confirm->OnClickConfirmButton();
    EXPECT_EQ(std::stol(HeroCrystals()), crystals + 300);
    EXPECT_EQ(daily->bonusRewarded, 0);
    EXPECT_FALSE(On(mission->questInnerTabNotiObjs[0]));
    EXPECT_FALSE(On(mission->notiObj));
}

}  // namespace
}  // namespace QuestRows
