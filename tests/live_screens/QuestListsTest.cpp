/*
 * Tests the daily and repeatable quest lists inside the mission popup, from the pure row rules to
 * claims, badges and the change of day. The fixture creates the managers, links them to the popup
 * and replaces server time and rewarded ads with callbacks that the tests answer by hand. Daily
 * progress entries hold the measure value at which a quest is done, or -1 once claimed; repeatable
 * entries hold how many times the quest was paid. Claims change those entries, and the badges are
 * worked out from them again.
 */
#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/tools/GeneralEvent.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestListIndex.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/PurchaseManager.h"

namespace LiveScreens {
namespace {

// Noon of 10 May in KST, well inside the day, so opening the popup at this time doesn't bring on a
// day change.
constexpr const char* kNow = "2024-05-10T03:00:00.000Z";

struct QuestListsTest : LiveScreensScene {
    MissionPopup* popup = nullptr;
    DailyQuestManager* daily = nullptr;
    RepeatableQuestManager* repeatable = nullptr;
    std::function<void(bool)> pendingAd;

    QuestListsTest() {
        Engine::Scene& scene = runtime.activeScene();
        daily = &scene.CreateGameObject("Daily").AddComponent<DailyQuestManager>();
        scene.CreateGameObject("Weekly").AddComponent<WeeklyQuestManager>();
        repeatable = &scene.CreateGameObject("Repeatable").AddComponent<RepeatableQuestManager>();
        popup = &MissionPopup::Build(canvas->transform());
        popup->confirmPopup = confirm;
        // Has to come after the three managers exist in the scene, since this call connects them
        // to the popup.
        popup->LinkQuestManagers();
        popup->getServerTimeStrAsync = serverTime.Link();
        popup->myLastServerTime = [] { return std::string(kNow); };
        // Keeps the ad's completion callback, so a test can report an earned ad with true or an
        // aborted one with false.
        daily->playRewardedAd = [this](std::function<void(bool)> done) { pendingAd = std::move(done); };
        daily->SetQuestStartTime(kNow, false);
        // Stage 40 and ten watched ads are the measures that the targets in the tests below are
        // compared with.
        KelvaranPlayerManager::Instance().bestStage = 40;
        AdManager::Instance().adWatched = 10;
        runtime.RunFrame();
    }
    // The popup waits for the server time, so the answer must follow the open call. A failed
    // ASSERT in here leaves this helper only, and the calling test carries on.
    void OpenDaily() {
        popup->OpenPopup(true, true, false);
        serverTime.Answer(true, kNow);
        ASSERT_TRUE(popup->isOpen());
        ASSERT_EQ(popup->currentFocusedQuestInnerTabType, 0);
    }
    mpz_class Diamonds() const { return holdings->GetMonetary(MonetaryType::Diamond); }
};

TEST(QuestRowRules, TargetRuleAndRepeatableRule) {
    const Quest period("QSD_000", QuestType::ReachStage, 100, -1, Reward(RewardType::Diamond, 150), "");
    struct Repeat {
        mpz_class target, max, paid, measure, times;
        bool atEnd;
    };
    // Times are min(measure, max) / target, rounded down, minus the times paid, and not below 0; a
    // max of -1 means no cap. With target 100 and max 500, a measure of 900 counts as 500, so 5 -
    // 3 paid leaves 2. A measure of 350 gives 3 - 2 = 1, and 1000 paid against 1 reached gives 0.
    const std::vector<Repeat> cases = {
        {100, -1, 2, 350, 1, false}, {100, -1, 0, 250, 2, false}, {100, 500, 5, 900, 0, true},
        {100, 500, 3, 900, 2, false}, {100, -1, 1000, 100, 0, false},
    };
    for (const Repeat& c : cases) {
        const Quest q("QSR_000", QuestType::ReachStage, c.target, c.max, Reward(RewardType::Diamond, 1), "");
        EXPECT_EQ(QuestListIndex::RepeatableClaimableTimes(q, c.paid, c.measure), c.times) << c.paid << " " << c.measure;
        EXPECT_EQ(QuestListIndex::IsRepeatableAtEnd(q, c.paid), c.atEnd);
    }
    EXPECT_EQ(QuestListIndex::QuestIndexOf("QSW_003"), 3);
    EXPECT_EQ(QuestListIndex::QuestIndexOf("QSR_010"), 10);
    // An id without a number after its prefix gives -1 instead of an index.
    EXPECT_EQ(QuestListIndex::QuestIndexOf("QSR_x"), -1);
    (void)period;
}

TEST_F(QuestListsTest, TargetRuleRowShowsTheGrowthOfThePeriod) {
    QuestListIndex& row = QuestListIndex::Build(canvas->transform(), "Row", 0.5f);
    row.SetIndex(Quest("QSD_000", QuestType::ReachStage, 100, -1, Reward(RewardType::Diamond, 150), ""));
    struct Case {
        mpz_class value, measure;
        std::string text;
        RewardButtonStatus status;
        float scale;
    };
    // The value is the measure to reach, so progress is target - (value - measure): 100 - (150 -
    // 120) = 70. At 170 the goal of 150 is passed and the text stops at 100. A value of -1 marks a
    // claimed quest, which shows as full whatever the measure.
    for (const Case& c : std::vector<Case>{{150, 170, "100/100", RewardButtonStatus::GetReward, 1.0f},
                                           {150, 120, "70/100", RewardButtonStatus::NeedClear, 0.7f},
                                           {-1, 5000, "100/100", RewardButtonStatus::AlreadyRewarded, 1.0f}}) {
        row.ShowTargetRule(c.value, c.measure);
        EXPECT_EQ(TextOf(row.questProgressText), c.text);
        EXPECT_EQ(row.rewardButton.Get()->interactable, c.status == RewardButtonStatus::GetReward);
        EXPECT_EQ(row.clearedObj.Get()->activeSelf(), c.status == RewardButtonStatus::AlreadyRewarded);
        EXPECT_FLOAT_EQ(row.sliderFillImage.Get()->transform().localScale.x, c.scale);
    }
}

TEST_F(QuestListsTest, DailyClaimsPayOnceAndTheBadgeTurnsToAdForAdRowsOnly) {
    std::vector<mpz_class> list(static_cast<size_t>(Kelvaran::CORE_CONFIG::QUEST_DAILY_CNT), mpz_class(1000000));
    list[0] = 40;  // ReachStage reached at best stage 40
    list[2] = 10;  // AdWatched reached: the ad row
    daily->SetQuestList(list, false);
    daily->bonusRowIndices = {2};
    // Milestone 0 counts as taken, so it can't light the badge and the checks below see the quest
    // rows alone.
    daily->SetBonusRewarded(0, false);
    OpenDaily();
    ASSERT_EQ(daily->tab._questListIndices.size(), static_cast<size_t>(Kelvaran::CORE_CONFIG::QUEST_DAILY_CNT));
    // A plain row and the ad row are both claimable here, and the plain one decides the badge
    // type.
    daily->CheckAndShowNoti(true);
    EXPECT_EQ(popup->questInnerTabNotiObjs[0].Get()->notiType, NotificationType::Normal);
    // Claimable rows come first.
    EXPECT_EQ(daily->tab.Row(0)->transform().GetSiblingIndex(), 0);

    const mpz_class before = Diamonds();
    Tap(daily->tab.Row(0)->gameObject(), "RewardButton");
    EXPECT_EQ(Diamonds() - before, 150);
    EXPECT_EQ(daily->questProgressList[0], -1);
    // The entry is already -1, and that is what stops a second payment for a late or doubled tap.
    daily->OnClickRewardButton(0);  // a stale second claim
    EXPECT_EQ(Diamonds() - before, 150);
    EXPECT_TRUE(popup->questInnerTabNotiObjs[0].Get()->isOn());
    EXPECT_EQ(popup->questInnerTabNotiObjs[0].Get()->notiType, NotificationType::Ad);
    EXPECT_EQ(popup->tabNotiObjs[0].Get()->notiType, NotificationType::Ad);

    // The ad row pays only after an earned ad.
    daily->OnClickRewardButton(2);
    // An ad that wasn't earned leaves the entry at 10, so the row can be claimed again.
    pendingAd(false);
    EXPECT_EQ(daily->questProgressList[2], 10);
    daily->OnClickRewardButton(2);
    pendingAd(true);
    EXPECT_EQ(Diamonds() - before, 300);
    // Two quests are claimed now, which reaches milestone 0 at most, and that one is taken; so
    // nothing is left to show.
    EXPECT_FALSE(popup->questInnerTabNotiObjs[0].Get()->isOn());
}

TEST_F(QuestListsTest, DailyRewardAllSkipsAdRowsUntilAdsAreRemovedAndTakesTheMilestones) {
    std::vector<mpz_class> list(static_cast<size_t>(Kelvaran::CORE_CONFIG::QUEST_DAILY_CNT), mpz_class(1000000));
    list[0] = 40;
    // One quest claimed beforehand: together with quest 0 it makes the two that milestone 0 needs.
    list[1] = -1;
    list[2] = 10;
    daily->SetQuestList(list, false);
    daily->bonusRowIndices = {2};
    daily->SetBonusRewarded(-1, false);
    OpenDaily();
    const mpz_class diamonds = Diamonds();
    const mpz_class crystals = holdings->GetMonetary(MonetaryType::HeroCrystal);
    // The quests are paid before the milestones are judged, so a milestone reached through this
    // same call is part of its result.
    const std::vector<Reward> paid = daily->OnClickRewardAllButton();
    // Quest 0 and milestone 0 (two claimed quests reach only milestone 0).
    EXPECT_EQ(paid, (std::vector<Reward>{Reward(RewardType::Diamond, 150), Reward(RewardType::HeroCrystal, 300)}));
    EXPECT_EQ(Diamonds() - diamonds, 150);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::HeroCrystal) - crystals, 300);
    EXPECT_EQ(daily->questProgressList[2], 10);
    EXPECT_EQ(daily->bonusRewarded, 0);

    // With ads removed, the ad row no longer needs a watched ad and takes part in the claim for
    // all.
    PurchaseManager::Instance().isAdRemoved = 1;
    // The ad row now, and with three claimed quests milestone 1.
    EXPECT_EQ(daily->OnClickRewardAllButton(),
              (std::vector<Reward>{Reward(RewardType::Diamond, 150), Reward(RewardType::HeroCrystal, 500)}));
    EXPECT_TRUE(daily->OnClickRewardAllButton().empty());
    EXPECT_EQ(TextOf(ui->toastText), General("NO_REWARD"));
}

TEST_F(QuestListsTest, RepeatableRewardAllPaysWholeTargetsMergedPerKind) {
    repeatable->SetQuestList({2, 0}, false);  // stage quest paid twice (20 of 40); the ad quest never
    popup->OpenPopup(true, true, false);
    serverTime.Answer(true, kNow);
    // Inner tab 2 is the repeatable list.
    Tap(popup->questInnerTabButtons[2].Get()->gameObject());
    EXPECT_TRUE(popup->questInnerTabNotiObjs[2].Get()->isOn());
    // The tap pays nothing yet; it opens the confirm popup, so the balance can still be read
    // afterwards.
    Tap(repeatable->tab.Row(0)->gameObject(), "RewardButton");
    ASSERT_TRUE(confirm->isOpen());
    const mpz_class before = Diamonds();
    // Confirming claims every repeatable row, not just the tapped one: the sum below includes the
    // ad quest.
    confirm->OnClickConfirmButton();
    // Stage: 40 / 10 = 4 targets, 2 paid: 2 x 100; ads: 10 / 5 = 2 x 200.
    EXPECT_EQ(Diamonds() - before, 600);
    EXPECT_EQ(repeatable->questProgressList[0], 4);
    EXPECT_EQ(repeatable->questProgressList[1], 2);
    // After four payments the row aims at the fifth target, 5 x 10 = 50, with the measure still at
    // 40.
    EXPECT_EQ(TextOf(repeatable->tab.Row(0)->questProgressText), "40/50");
    EXPECT_FALSE(popup->questInnerTabNotiObjs[2].Get()->isOn());
    EXPECT_TRUE(repeatable->OnClickRewardAllButton().empty());
}

TEST_F(QuestListsTest, MeasureEventsAndTheDayChangeRedrawTheListsOnlyWhileAutoSaving) {
    std::vector<mpz_class> list(static_cast<size_t>(Kelvaran::CORE_CONFIG::QUEST_DAILY_CNT), mpz_class(1000000));
    // Five above the current best stage of 40, so the quest is not claimable until the stage
    // rises.
    list[0] = 45;
    daily->SetQuestList(list, false);
    daily->SetBonusRewarded(0, false);
    OpenDaily();
    daily->CheckAndShowNoti(false);
    ASSERT_FALSE(popup->questInnerTabNotiObjs[0].Get()->isOn());

    KelvaranPlayerManager::Instance().bestStage = 45;
    // The stage already meets the target of 45, so the badge staying off shows that the event
    // itself is ignored while auto saving is off.
    DataEvent::Trigger(DataEventType::ModifyBestStage);
    EXPECT_FALSE(popup->questInnerTabNotiObjs[0].Get()->isOn());  // on the title screen: nothing changes
    SaveAndLoadManager::Instance().isAutoSaving = true;
    // The same event with unchanged data; the flag alone makes the difference.
    DataEvent::Trigger(DataEventType::ModifyBestStage);
    EXPECT_TRUE(popup->questInnerTabNotiObjs[0].Get()->isOn());
    EXPECT_TRUE(daily->tab.Row(0)->rewardButton.Get()->interactable);

    // A new KST day gives claimed quests new targets and the milestones start again.
    daily->OnClickRewardButton(0);
    ASSERT_EQ(daily->questProgressList[0], -1);
    // 15:00 UTC is midnight in KST, the first moment of 11 May.
    GeneralEvent::Trigger(GeneralEventType::DailyInit, "2024-05-10T15:00:00.000Z");
    // The new target builds on the stage at the day change, 45 + 5 = 50, so progress from the day
    // before doesn't count again.
    EXPECT_EQ(daily->questProgressList[0], 45 + 5);  // best stage plus the quest's target
    EXPECT_EQ(daily->bonusRewarded, -1);
    SaveAndLoadManager::Instance().isAutoSaving = false;
}

}  // namespace
}  // namespace LiveScreens
