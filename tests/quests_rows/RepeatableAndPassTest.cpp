/*
 * Plays the repeatable quests and the progress pass through their managers, rows and mission
 * window, from a reached target to the paid reward and the cleared badge. The tests write player
 * counters directly, then show the tab, ask for a badge check or send an event so that the screen
 * catches up. Claims are checked on both sides: the Diamonds gained and the stored progress, which
 * keeps a second claim from paying again. Both fixtures share the same quest scene; the pass one
 * adds a shortcut for buying a login section.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestRowsScene.h"
#include "engine/ui/UIDriver.h"
#include "game/holdings/RewardIcon.h"
#include "game/live/ProgressPassRewardIndex.h"
#include "game/live/ProgressPassSectionIndex.h"
#include "game/live/ProgressPassView.h"
#include "game/quests/RepeatableQuestListIndex.h"

namespace QuestRows {
namespace {

// The shipped repeatable table: QSR_000 stage every 10 up to 3000 (100 Diamonds), QSR_001 ads
// every 5 (200 Diamonds), QSR_002 dungeons every 5 (300 Diamonds), QSR_005 hero summons every 35
// (1000 hero crystals).
using RepeatableQuests = QuestRowsScene;

// Finds a row by its quest index because claimable rows move up, so a position on screen does not
// identify a quest. A failed lookup is recorded without stopping the test, and since a reference
// must still be returned, the first row stands in; the list must not be empty.
RepeatableQuestListIndex& RowOf(RepeatableQuestManager& manager, int32_t idx) {
    for (const auto& handle : manager.questListIndices())
        if (RepeatableQuestListIndex* row = handle.Get(); row && row->questIdx == idx) return *row;
    ADD_FAILURE() << "no repeatable row " << idx;
    return *manager.questListIndices().front().Get();
}

TEST_F(RepeatableQuests, RewardAllPaysEveryWholeTargetAsOneSumPerKind) {
    player->bestStage = 35;   // QSR_000: 3 targets
    ads->adWatched = 12;      // QSR_001: 2 targets, one paid before
    // Marks one target of QSR_001 as paid. Of 12 / 5 = 2 whole targets, one is then left to claim.
    repeatable->UpdateQuestProgress(1, 1, false);
    ShowQuestTab(2);
    EXPECT_TRUE(OnAs(mission->questInnerTabNotiObjs[2], NotificationType::Normal));
    EXPECT_TRUE(repeatable->rewardAllButton.Get()->interactable);
    // Quests 0 and 1 are both claimable here, so they keep their own order and quest 0 leads.
    EXPECT_EQ(RowOf(*repeatable, 0).transform().GetSiblingIndex(), 0);
    const long diamonds = std::stol(Diamonds());

    // The row's button asks first; confirming claims everything.
    Tap(RowOf(*repeatable, 1).rewardButton.Get()->gameObject());
    // The popup must be open before it is confirmed, so a missing one ends the test here.
    ASSERT_TRUE(confirm->popupObj.Get() && confirm->popupObj.Get()->activeInHierarchy());
    confirm->OnClickConfirmButton();
    runtime.RunFrame();
    EXPECT_EQ(std::stol(Diamonds()), diamonds + 3 * 100 + 1 * 200);
    // The list stores the number of targets paid, not the measure: 3 for stage 35, and 1 + 1 = 2
    // for the ads.
    EXPECT_EQ(repeatable->questProgressList[0], 3);
    EXPECT_EQ(repeatable->questProgressList[1], 2);
    // The next target is (3 + 1) x 10 = 40, and the measure keeps its full 35 instead of
    // restarting after a claim.
    EXPECT_EQ(RowOf(*repeatable, 0).questProgressText.Get()->text, "35/40");
    EXPECT_EQ(RowOf(*repeatable, 0).shownStatus(), RewardButtonStatus::NeedClear);
    EXPECT_FALSE(On(mission->questInnerTabNotiObjs[2]));
    EXPECT_FALSE(repeatable->rewardAllButton.Get()->gameObject().activeSelf());

    // The 5 left over pays nothing, now or later.
    repeatable->OnClickRewardAllButton();
    // The balance still stands at the 300 + 200 of the first claim.
    EXPECT_EQ(std::stol(Diamonds()), diamonds + 500);
    EXPECT_EQ(Toast(), General("NO_REWARD"));
}

// The progress text sets the measure against (paid + 1) x 10, and the icon shows payable targets x
// 100, but never less than one target's reward. At stage 3000 with 290 paid, the next target is
// 2,910 and 300 - 290 = 10 targets give 1000.
TEST_F(RepeatableQuests, ARowShowsTheMeasureAgainstTheNextTargetAndTheRewardAClaimPaysNow) {
    // QSR_000: a target every 10 stages up to 3000, 100 Diamonds a target.
    struct Case {
        int32_t bestStage;
        int32_t paid;
        // Null leaves the text unchecked, as for the quest at its end.
        const char* progress;
        long rewardShown;
        RewardButtonStatus status;
    };
    const Case cases[] = {
        {350, 0, "350/10", 3500, RewardButtonStatus::GetReward},       // 35 targets passed, none paid
        {19, 0, "19/10", 100, RewardButtonStatus::GetReward},          // one target, the 9 over it not
        {35, 3, "35/40", 100, RewardButtonStatus::NeedClear},          // paid up: one target's reward
        {3000, 290, "3,000/2,910", 1000, RewardButtonStatus::GetReward},  // the last ten up to the maximum
        {3000, 300, nullptr, 100, RewardButtonStatus::AlreadyRewarded},    // at its end
    };
    for (const Case& c : cases) {
        // Adds the case's numbers to a failure message, because the expectations in the loop do
        // not print them.
        SCOPED_TRACE(testing::Message() << "stage " << c.bestStage << ", paid " << c.paid);
        player->bestStage = c.bestStage;
        // The paid count has to be set before the tab is shown, since the row is read right after
        // that.
        repeatable->UpdateQuestProgress(0, c.paid, false);
        ShowQuestTab(2);
        RepeatableQuestListIndex& row = RowOf(*repeatable, 0);
        if (c.progress) EXPECT_EQ(row.questProgressText.Get()->text, c.progress);
        EXPECT_EQ(row.rewardIcon.Get()->currentReward, Reward(RewardType::Diamond, c.rewardShown));
        EXPECT_EQ(row.shownStatus(), c.status);
    }
}

TEST_F(RepeatableQuests, AQuestAtItsMaximumShowsClearedAndPaysNoMore) {
    player->bestStage = 3000;
    repeatable->UpdateQuestProgress(0, 300, false);  // 300 x 10 = 3000: at its end
    ShowQuestTab(2);
    RepeatableQuestListIndex& row = RowOf(*repeatable, 0);
    EXPECT_TRUE(row.IsClearedObjShown());
    EXPECT_EQ(row.shownStatus(), RewardButtonStatus::AlreadyRewarded);
    EXPECT_FALSE(repeatable->CanClearQuest(0));
    EXPECT_FALSE(On(mission->questInnerTabNotiObjs[2]));
    // Claiming everything must leave the count at 300; a higher one would go past the maximum of
    // 3000.
    repeatable->OnClickRewardAllButton();
    EXPECT_EQ(repeatable->questProgressList[0], 300);
}

TEST_F(RepeatableQuests, ARowThatBecomesClaimableMovesUpOnItsEvent) {
    // The tab is shown before the change and not again afterwards, so the move to the top can come
    // only from the event.
    ShowQuestTab(2);
    ASSERT_FALSE(repeatable->CanClearQuest(2));
    // Level 5 is exactly the first target of QSR_002. The last argument is true here, unlike in
    // setups that fill counters silently.
    dungeons->SetDungeonLevel(DungeonType::Mine, 5, true);
    EXPECT_TRUE(repeatable->CanClearQuest(2));
    EXPECT_EQ(RowOf(*repeatable, 2).transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(On(mission->questInnerTabNotiObjs[2]));
}

struct ProgressPass : QuestRowsScene {
    // Writes the purchase straight into the login list (category 0), so badges stay as they are
    // until the next check or claim. The list is brought to ten entries first, which makes
    // sections 0 to 9 valid; other sections must not be passed.
    void BuyLoginSection(int32_t section) {
        purchases->progressPassPurchasedList[0].resize(10, 0);
        purchases->progressPassPurchasedList[0][static_cast<size_t>(section)] = 1;
    }
};

// Sections are pairs of first and last goal. Login goals go up by 1, ten to a section; stage goals
// by 5, twenty to a section; category 2 goals by 10. Goal 2 of section 1 in category 2 is
// therefore 110 + 2 x 10 = 130, and an unknown category gives 0.
TEST_F(ProgressPass, SectionsAndGoalsFollowTheirCategory) {
    EXPECT_EQ(ProgressPassManager::GetSection(0, 3), (std::pair{31, 40}));
    EXPECT_EQ(ProgressPassManager::GetSection(1, 9), (std::pair{905, 1000}));
    EXPECT_EQ(ProgressPassManager::GetSection(2, 0), (std::pair{10, 100}));
    EXPECT_EQ(ProgressPassManager::GetGoal(1, 0, 19), 100);
    EXPECT_EQ(ProgressPassManager::GetGoal(2, 1, 2), 130);
    EXPECT_EQ(ProgressPassManager::GetGoal(7, 1, 2), 0);
    EXPECT_EQ(ProgressPassManager::GetPassProductID(2, 10), "PPH_010");
    // A section's last goal still belongs to it: stage 100 stays in section 0 and 103 is in
    // section 1. Beyond the final goal the result is held at 9, so stage 3000 cannot index past
    // the list.
    player->bestStage = 103;
    EXPECT_EQ(pass->GetCurrentSection(1), 1);
    player->bestStage = 100;
    EXPECT_EQ(pass->GetCurrentSection(1), 0);
    player->bestStage = 3000;
    EXPECT_EQ(pass->GetCurrentSection(1), 9);
}

TEST_F(ProgressPass, AClaimPaysEveryReachedStepAndAPassBoughtLaterPaysItsStepsToo) {
    player->totalLogin = 7;
    // The login count was set without an event, so the badge needs an explicit check.
    pass->CheckNoti();
    EXPECT_TRUE(OnAs(mission->progressPassInnerTabNotiObjs[0], NotificationType::Normal));
    EXPECT_FALSE(On(mission->progressPassInnerTabNotiObjs[1]));
    EXPECT_TRUE(On(mission->tabNotiObjs[1]));
    const long diamonds = std::stol(Diamonds());

    ASSERT_TRUE(pass->GetAllRewards(0));
    EXPECT_EQ(std::stol(Diamonds()), diamonds + 2100);
    // The stored number is the index of the last paid step, so seven login days end at 6, and -1
    // means that none is paid.
    EXPECT_EQ(pass->GetFreeRewarded(0, 0), 6);
    EXPECT_EQ(pass->GetPassRewarded(0, 0), -1);  // not bought: nothing marked unpaid
    EXPECT_FALSE(On(mission->progressPassInnerTabNotiObjs[0]));
    EXPECT_FALSE(pass->GetAllRewards(0));
    // Seven steps were paid, but the change is reported once per claim, and the empty second claim
    // adds no report.
    EXPECT_EQ(journal.Count(DataEventType::ModifyProgressFreeLoginRewarded), 1u);

    BuyLoginSection(0);
    pass->CheckNoti();
    EXPECT_TRUE(On(mission->progressPassInnerTabNotiObjs[0]));
    const mpz_class amount = ProgressPassManager::GetPassRewardAmount(0, 0);
    // With an amount of 0 the sum below would match even if the pass paid nothing.
    ASSERT_GT(amount, 0);
    ASSERT_TRUE(pass->GetAllRewards(0));
    // The free steps are not paid again: the second claim adds just the seven pass steps, from the
    // first day on.
    EXPECT_EQ(std::stol(Diamonds()), diamonds + 2100 + 7 * amount.get_si());
    EXPECT_EQ(pass->GetPassRewarded(0, 0), 6);
    EXPECT_EQ(journal.Count(DataEventType::ModifyProgressPassLoginRewarded), 1u);
}

TEST_F(ProgressPass, TheTabShowsTheCurrentSectionAndALockedStepOffersItsPass) {
    player->totalLogin = 10;
    std::string offered;
    // Catches the product identifier instead of opening a purchase.
    pass->openPassPurchase = [&](const std::string& id) { offered = id; };
    // A section of -1 leaves the choice to the manager, which picks the one that login day 10
    // falls in, section 0.
    pass->DisplayTab(0, -1, false);
    ProgressPassView* view = pass->view();
    ASSERT_TRUE(view);
    EXPECT_EQ(pass->currentSection(), 0);
    EXPECT_TRUE(view->purchaseWrapperObj.Get()->activeSelf());
    EXPECT_FLOAT_EQ(view->rewardListBottomInset, ProgressPassView::kPurchaseBlockInset);
    EXPECT_TRUE(view->sectionIndices[0].Get()->notiObj.Get()->isOn());
    EXPECT_FALSE(view->sectionIndices[1].Get()->notiObj.Get()->isOn());
    // This reference is used again after the second display below, so the view has to refill its
    // rows rather than replace them.
    ProgressPassRewardIndex& goal = *view->rewardIndices[0].Get();
    // One step carries two states at once: its free reward can be claimed while its pass reward is
    // locked.
    EXPECT_TRUE(goal.canRewardFreeObj.Get()->activeSelf());
    EXPECT_TRUE(goal.lockedObj.Get()->activeSelf());
    EXPECT_FALSE(view->rewardIndices[10].Get()->gameObject().activeSelf());  // login sections hold 10 goals

    goal.OnClickLockedObj();
    // Product numbers start at 1, so section 0 offers PPL_001.
    EXPECT_EQ(offered, "PPL_001");
    EXPECT_EQ(Toast(), General("NEED_SECTION_PASS"));

    // Claimed in full with the pass: the section shows its all-claimed mark.
    BuyLoginSection(0);
    pass->GetAllRewards(0);
    pass->DisplayTab(0, -1, false);
    EXPECT_TRUE(view->sectionIndices[0].Get()->rewardedAllObj.Get()->activeSelf());
    EXPECT_TRUE(goal.rewardedAllObj.Get()->activeSelf());
    EXPECT_FALSE(view->purchaseWrapperObj.Get()->activeSelf());
}

TEST_F(ProgressPass, HeroLevelsAndStagesRedrawTheBadgesWhileAutoSaving) {
    // A total of 10 is exactly the first goal of category 2.
    heroes->heroesTotalLevel = 10;
    PropertyDataEvent::Trigger(PropertyDataEventType::ModifyPropertyLevel, PropertyType::Hero, 1);
    EXPECT_TRUE(On(mission->progressPassInnerTabNotiObjs[2]));
    autoSaving = false;
    player->bestStage = 5;
    // Stage 5 meets the first stage goal, yet with autoSaving off the event leaves the badge dark.
    // The same event lights it once the flag is back on.
    DataEvent::Trigger(DataEventType::ModifyBestStage);
    EXPECT_FALSE(On(mission->progressPassInnerTabNotiObjs[1]));
    autoSaving = true;
    DataEvent::Trigger(DataEventType::ModifyBestStage);
    EXPECT_TRUE(On(mission->progressPassInnerTabNotiObjs[1]));
}

}  // namespace
}  // namespace QuestRows

namespace QuestRows {
namespace {

// The other badges have to be dark first, or the window could open on a quest tab. Stage 7 suits
// this: it passes the pass goal of 5 but not the repeatable target of 10.
TEST_F(ProgressPass, TheWindowOpensOnTheCategoryWhoseBadgeIsShown) {
    player->bestStage = 7;  // the first stage goal reached; no login day, no repeatable target yet
    daily->SetQuestStartTime(serverTime, false);
    // A target of a million is far above the scene's counters, so no daily row is claimable; the
    // weekly list gets the same below.
    daily->SetQuestList(std::vector<mpz_class>(daily->questProgressList.size(), mpz_class(1000000)), false);
    daily->SetBonusRewarded(3, false);
    weekly->SetQuestResetTime("2024-06-16T15:00:00.000Z", false);
    weekly->SetQuestList(std::vector<mpz_class>(weekly->questProgressList.size(), mpz_class(1000000)), false);
    weekly->SetBonusRewarded(3, false);
    // The setters above ran with false, so the badges are worked out again here, before the
    // assertions on them.
    for (auto* board : std::initializer_list<PeriodQuestBoard*>{daily, weekly}) board->CheckAndShowNoti(false);
    repeatable->CheckAndShowNoti();
    pass->CheckNoti();
    ASSERT_FALSE(On(mission->tabNotiObjs[0]));
    ASSERT_TRUE(On(mission->tabNotiObjs[1]));

    // The qualified name calls the base class's opening step directly, without virtual dispatch.
    // The tab is then chosen by ActivateTab, where -1 names no tab and lets the badges decide.
    mission->KelvaranPopup::OpenPopup(false, false);
    mission->ActivateTab(-1, false);
    EXPECT_EQ(mission->currentFocusedTabType, MissionCategory::ProgressPass);
    EXPECT_EQ(mission->currentFocusedProgressPassInnerTabType, 1);
    EXPECT_EQ(pass->activatedCategory(), 1);
    ASSERT_TRUE(pass->view());
    EXPECT_TRUE(pass->view()->gameObject().activeInHierarchy());
    EXPECT_TRUE(pass->view()->rewardAllButtons[1].Get()->gameObject().activeInHierarchy());

    Tap(pass->view()->rewardAllButtons[1].Get()->gameObject());
    // Only step 0 is paid, because its goal of 5 is reached and the next one, 10, is not. With
    // nothing left to claim, the tab's badge and the window's own badge both go out.
    EXPECT_EQ(pass->GetFreeRewarded(1, 0), 0);
    EXPECT_FALSE(On(mission->tabNotiObjs[1]));
    EXPECT_FALSE(On(mission->notiObj));
}

}  // namespace
}  // namespace QuestRows
