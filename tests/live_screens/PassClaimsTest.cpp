#include <string>
#include <vector>

#include "LiveScreensScene.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/MonthlyPassQuestListIndex.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/shop/SummonManager.h"

namespace LiveScreens {
namespace {

struct MonthlyPassClaimTest : LiveScreensScene {
    MonthlyPassManager* pass = nullptr;
    MonthlyPassClaimTest() {
        pass = &MonthlyPassManager::Instance();
        pass->SetMonthlyPassIsPurchased(0, false);
        pass->SetNormalRewarded(-1, false);
        pass->SetPremiumRewarded(-1, false);
        runtime.RunFrame();
    }
};

// Claiming from an entry at level 35 with the free entries up to 25 claimed pays entries 26 to 29
// and entry 30's 500 diamonds once for each of the five levels beyond 30, and stores 34.
TEST_F(MonthlyPassClaimTest, AnEntryClaimPaysTheLevelsBeyondThirtyOnce) {
    pass->SetPassTickets(680, false);
    pass->SetNormalRewarded(25, false);
    const mpz_class diamonds = holdings->GetMonetary(MonetaryType::Diamond);
    const mpz_class crystals = holdings->GetMonetary(MonetaryType::HeroCrystal);
    pass->GetAllAvailableNormalRewards();
    EXPECT_EQ(pass->normalRewarded, 34);
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond) - diamonds, 500 + 500 + 2500);  // levels 27, 29, then 31 to 35
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::HeroCrystal) - crystals, 500 + 1000);   // levels 28 and 30
    const mpz_class after = holdings->GetMonetary(MonetaryType::Diamond);
    pass->GetAllAvailableNormalRewards();  // nothing more in this cycle
    EXPECT_EQ(holdings->GetMonetary(MonetaryType::Diamond), after);
    EXPECT_EQ(pass->normalRewarded, 34);
}

// The claim-all pays the reached entries up to level 30 only; the premium track needs the pass.
TEST_F(MonthlyPassClaimTest, ClaimAllPaysBothTracksUpToThirtyAndPremiumOnlyWithThePass) {
    pass->SetPassTickets(680, false);
    pass->OnClickRewardAllRewards();
    EXPECT_EQ(pass->normalRewarded, 29);
    EXPECT_EQ(pass->premiumRewarded, -1);
    pass->GetAllAvailablePremiumRewards();  // without the pass, whatever calls it
    EXPECT_EQ(pass->premiumRewarded, -1);
    pass->SetMonthlyPassIsPurchased(1, false);
    pass->OnClickRewardAllRewards();
    EXPECT_EQ(pass->premiumRewarded, 29);
    EXPECT_FALSE(pass->IsRewardTabBadgeOn() && pass->GetOpenableBonusChests() == 0);
}

// A premium ("MP") pass quest is claimable, and its badge on, only with the premium pass.
TEST_F(MonthlyPassClaimTest, APremiumPassQuestNeedsThePremiumPass) {
    const Quest quest = assets->GetQuest("MPD_004");  // eleven hero summons a day
    ASSERT_EQ(quest.questType, QuestType::SummonHero);
    SummonManager::Instance().IncreaseSummonCount(SummonType::Hero, 11);
    std::vector<mpz_class> status(7, mpz_class(-1));
    status[4] = 11;
    pass->SetPassQuestStatus(status, false);
    KelvaranNotification& badge = KelvaranNotification::Build(canvas->transform(), "QuestTabBadge");
    pass->questTabNotiObj = &badge;
    EXPECT_FALSE(pass->CanClearPassQuest(quest));
    pass->CheckNoti();
    EXPECT_FALSE(badge.isOn());
    pass->SetMonthlyPassIsPurchased(1, false);
    EXPECT_TRUE(pass->CanClearPassQuest(quest));
    pass->CheckNoti();
    EXPECT_TRUE(badge.isOn());
    status[4] = 12;  // not reached yet
    pass->SetPassQuestStatus(status, false);
    EXPECT_FALSE(pass->CanClearPassQuest(quest));
}

// A pass quest's time text counts down its day, or its week, of the cycle.
TEST_F(MonthlyPassClaimTest, QuestTimesCountDownTheirDayOrWeek) {
    using namespace std::chrono;
    MonthlyPassQuestListIndex& daily = QuestListIndex::BuildRow<MonthlyPassQuestListIndex>(canvas->transform(), "Daily", 0);
    MonthlyPassQuestListIndex& weekly = QuestListIndex::BuildRow<MonthlyPassQuestListIndex>(canvas->transform(), "Weekly", 1);
    daily.SetIndex(assets->GetQuest("MND_000"));
    weekly.SetIndex(assets->GetQuest("MNW_003"));
    pass->SetPassQuestStatus(std::vector<mpz_class>(7, mpz_class(50)), false);
    daily.SetRemainingTime(days{5} + hours{21} + minutes{30});
    EXPECT_EQ(TextOf(daily.timeText), KelvaranTools::GetLocalizedString("General", "HOUR_AND_MINUTE", 2, 30));
    daily.SetRemainingTime(days{5} + hours{23} + minutes{10});
    EXPECT_EQ(TextOf(daily.timeText), General("LESS_THAN_ONE_HOUR"));
    weekly.SetRemainingTime(days{9} + hours{10});  // the third day of the second week, 10:00
    EXPECT_EQ(TextOf(weekly.timeText), KelvaranTools::GetLocalizedString("General", "DAY_AND_HOUR", 4, 14));
    pass->ModifyPassQuestStatus(0, -6, false);  // claimed: no time
    daily.SetRemainingTime(days{5});
    EXPECT_EQ(TextOf(daily.timeText), "");
}

struct StageGuideTest : LiveScreensScene {
    SpireLifeGuidePopup* guide = nullptr;
    KelvaranPlayerManager* player = nullptr;
    bool hubBadge = false;
    StageGuideTest() {
        player = &KelvaranPlayerManager::Instance();
        guide = &SpireLifeGuidePopup::Build(canvas->transform());
        guide->onNotificationChanged = [this](bool on) { hubBadge = on; };
        runtime.RunFrame();
    }
    int32_t Count(RewardedStatus status) {
        int32_t n = 0;
        for (int32_t i = 0; i < SpireLifeGuidePopup::kStepCount; ++i) n += guide->GetStepStatus(i) == status;
        return n;
    }
    int32_t StepBadges() {
        int32_t n = 0;
        for (const auto& step : guide->spireLifeGuideIndices) n += step.Get()->notification.Get()->isOn();
        return n;
    }
};

TEST_F(StageGuideTest, StepsOpenEveryFiveStagesAndPremiumOnesWaitForThePass) {
    struct Case {
        int32_t best;
        int32_t claimable;
    };
    for (const Case& c : {Case{4, 0}, Case{5, 1}, Case{9, 1}, Case{10, 2}}) {
        player->bestStage = c.best;
        guide->RefreshAndUpdateNoti();
        EXPECT_EQ(Count(RewardedStatus::CanGetReward), c.claimable) << c.best;
        EXPECT_EQ(hubBadge, c.claimable > 0) << c.best;
    }
    // At 300 without the pass: the 28 free steps claimable, the 32 premium ones reached but locked,
    // each with its own badge; the hub badge counts the free ones only.
    player->bestStage = 300;
    guide->RefreshAndUpdateNoti();
    EXPECT_EQ(Count(RewardedStatus::CanGetReward), 28);
    EXPECT_EQ(StepBadges(), 60);
    guide->SetGuidePassNormalRewarded(59, false);
    guide->RefreshAndUpdateNoti();
    EXPECT_EQ(StepBadges(), 32);
    EXPECT_FALSE(hubBadge);
}

TEST_F(StageGuideTest, TheGuidePassBoughtLaterOpensTheReachedPremiumStepsAtOnce) {
    player->bestStage = 120;
    guide->SetGuidePassNormalRewarded(23, false);
    guide->SetGuidePassPurchased(1, false);
    guide->RefreshAndUpdateNoti();
    int32_t first = -1, last = -1;
    for (int32_t i = 0; i < SpireLifeGuidePopup::kStepCount; ++i)
        if (guide->GetStepStatus(i) == RewardedStatus::CanGetReward) {
            if (first < 0) first = i;
            last = i;
        }
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 23);
    EXPECT_FALSE(guide->GetAllRewards().empty());
    EXPECT_TRUE(guide->GetAllRewards().empty());  // a second claim pays nothing
    EXPECT_EQ(guide->guidePassPremiumRewarded, 23);
}

TEST_F(StageGuideTest, TheLadderBarFillsStepByStepInsideTheRowsItJoins) {
    player->bestStage = 12;
    guide->UpdateFillImage();
    auto step = [&](size_t i) { return guide->spireLifeGuideIndices[i].Get(); };
    EXPECT_FALSE(step(0)->ladderFillImage.Get());  // nothing above the first step
    struct Case {
        size_t step;
        float fill;
    };
    for (const Case& c : {Case{1, 1.0f}, Case{2, 0.4f}, Case{3, 0.0f}, Case{59, 0.0f}}) {
        Engine::Image* fill = step(c.step)->ladderFillImage.Get();
        ASSERT_TRUE(fill) << c.step;
        EXPECT_FLOAT_EQ(fill->transform().localScale.y, c.fill) << c.step;
        // Drawn by its row, so it scrolls with it.
        EXPECT_TRUE(fill->transform().IsChildOf(step(c.step)->transform())) << c.step;
    }
    player->bestStage = 300;
    guide->UpdateFillImage();
    EXPECT_FLOAT_EQ(step(59)->ladderFillImage.Get()->transform().localScale.y, 1.0f);
}

TEST(StageGuideUnlocks, EachContentOpensAtTheStepOfItsStage) {
    const auto unlocks = SpireLifeGuidePopup::GetAllUnlockInfos();
    auto has = [&](int32_t stage, ContentsUnlockType type, const std::string& extra) {
        const auto& step = unlocks[static_cast<size_t>(stage / 5 - 1)];
        return std::find(step.begin(), step.end(), std::make_pair(type, extra)) != step.end();
    };
    EXPECT_TRUE(has(200, ContentsUnlockType::Relic, "1"));
    EXPECT_TRUE(has(280, ContentsUnlockType::Relic, "5"));
    EXPECT_TRUE(has(250, ContentsUnlockType::Wing, ""));
    EXPECT_TRUE(has(10, ContentsUnlockType::Dungeon, "Mine"));
    EXPECT_TRUE(has(300, ContentsUnlockType::Dungeon, "Tomb"));
    EXPECT_TRUE(has(50, ContentsUnlockType::BasicSkillSlot, "1-2"));
    EXPECT_TRUE(has(50, ContentsUnlockType::AutoGrowth, ""));
    EXPECT_TRUE(has(300, ContentsUnlockType::Rune, ""));
    EXPECT_FALSE(has(5, ContentsUnlockType::BasicSkillSlot, "1-1"));  // stage 2 lies before the ladder
}

}  // namespace
}  // namespace LiveScreens
