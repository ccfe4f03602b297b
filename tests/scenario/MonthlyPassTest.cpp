#include "LiveScenario.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/live/CouponPopup.h"
#include "game/live/MonthlyPassEntry.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/MonthlyPassPurchasePopup.h"
#include "game/live/MonthlyPassQuestListIndex.h"
#include "game/live/MonthlyPassView.h"
#include "game/quests/MissionPopup.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/ui/ConfirmPopup.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class MonthlyPass : public LiveScenario {
protected:
    MonthlyPassManager& Pass() { return MonthlyPassManager::Instance(); }
    MissionPopup& Mission() { return *Popups().missionPopup.Get(); }
    MonthlyPassView& Tab() { return *Pass().view.Get(); }
    // Where the track shows a level's circle (the first level's is 0).
    float CircleY(size_t level) {
        return Engine::RectTransform::Of(Tab().levelCircles[level].Get()->gameObject()).WorldRect().center().y;
    }
    // The top of the level bar.
    float LevelBarTop() {
        const Engine::Rect bar = Engine::RectTransform::Of(Tab().levelFillImage.Get()->transform().parent()->gameObject()).WorldRect();
        return bar.y + bar.height;
    }
    int32_t Gems() const { return KelvaranGemManager::Instance().gem; }

    // Gems for the premium pass, from an operator's coupon.
    void EarnGems(int32_t gems) {
        ASSERT_EQ(Admin({"coupon", "GEMS", "Gem=" + std::to_string(gems)}), 0);
        CouponPopup& coupon = *Popups().couponPopup.Get();
        OpenCoupons();
        coupon.inputField.Get()->setText("GEMS");
        ASSERT_TRUE(TapNamed(coupon.gameObject(), "ConfirmButton"));
        ASSERT_TRUE(WaitWhileLoading());
        CloseRewards();
        CloseEveryScreen();
        ASSERT_GE(Gems(), gems);
    }
    // The mission window's monthly-pass tab on one of its inner tabs, drawn on a fresh server time.
    void OpenPassTab(int32_t innerTab) {
        if (!Mission().isOpen()) {
            TapFooter(XPopupType::Mission);
            ASSERT_TRUE(WaitUntilOpen(Mission()));
            ASSERT_TRUE(TapNamed(Mission().gameObject(), "MissionTabButton2"));
        }
        ASSERT_TRUE(TapNamed(Mission().gameObject(), "MonthlyPassTabButton" + std::to_string(innerTab)));
        ASSERT_TRUE(WaitWhileLoading());
    }
};

// The premium pass bought with gems from the pass tab: 200 tickets (level 11) and the premium
// track open; the claim-all pays both tracks up to level 11 with the pass hero first; a daily pass
// quest reached by the best stage is claimed for its tickets.
TEST_F(MonthlyPass, APassIsBoughtAndItsDailyRewardClaimed) {
    StartPlaying();
    EarnGems(2000);
    OpenPassTab(0);
    ASSERT_FALSE(Pass().passStartTime.empty());
    ASSERT_NE(Pass().passStartTime, "InvalidTime");  // the first check started a cycle
    const int32_t hero = MonthlyPassManager::GetMonthlyPassHeroIdx(Pass().currentMonthlyPassIdx);
    ASSERT_GT(hero, 0);

    const int32_t gems = Gems();
    ASSERT_TRUE(Tap(Tab().headerPurchaseButton.Get()->gameObject()));
    MonthlyPassPurchasePopup& offer = *Popups().monthlyPassPurchasePopup.Get();
    ASSERT_TRUE(offer.isOpen());
    ASSERT_TRUE(TapNamed(offer.gameObject(), "PopupObj/Panel/PremiumPass/PurchaseButton"));
    ASSERT_TRUE(WaitWhileLoading());
    ConfirmPopup& confirm = *Popups().confirmPopup.Get();
    ASSERT_TRUE(confirm.isOpen());
    confirm.OnClickConfirmButton();
    ASSERT_TRUE(PlayUntil([this] { return Pass().premiumPassIsPurchased == 1 && !UIManager::Instance().isLoadingShown(); }, 10.0));
    EXPECT_EQ(gems - Gems(), 1500);
    EXPECT_EQ(Pass().passTickets, 200);
    EXPECT_EQ(Pass().GetCurrentPassLevel(), 11);
    CloseRewards();
    ASSERT_TRUE(PlayUntil([&offer] { return !offer.isOpen(); }, 5.0));
    // On the track the level bar fills from the first level's circle down to the eleventh's.
    const Engine::Rect fill = Engine::RectTransform::Of(Tab().levelFillImage.Get()->gameObject()).WorldRect();
    EXPECT_NEAR(fill.y + fill.height, CircleY(0), 1.0f);
    EXPECT_NEAR(fill.y, CircleY(10), 1.0f);

    const mpz_class diamonds = Held(MonetaryType::Diamond);
    const mpz_class crystals = Held(MonetaryType::HeroCrystal);
    OpenPassTab(0);
    ASSERT_TRUE(Tap(Tab().rewardAllButton.Get()->gameObject()));
    EXPECT_EQ(Pass().normalRewarded, 10);
    EXPECT_EQ(Pass().premiumRewarded, 10);
    // Free: 500 diamonds on odd levels, 500 hero crystals on even ones (1000 on level 10);
    // premium: 3000 and 3000 (6000 on level 10), the pass hero on level 1.
    EXPECT_EQ(Held(MonetaryType::Diamond) - diamonds, 6 * 500 + 5 * 3000);
    EXPECT_EQ(Held(MonetaryType::HeroCrystal) - crystals, 4 * 500 + 1000 + 4 * 3000 + 6000);
    EXPECT_GT(KelvaranPropertyManager::Instance().GetPropertyAmount(PropertyType::Hero, hero), 0);
    EXPECT_FALSE(Tab().rewardAllButton.Get()->gameObject().activeSelf());
    CloseRewards();

    // The daily pass quest of the best stage: three stages more than at the cycle's start.
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    player.SetBestStage(player.bestStage + 3, true);
    OpenPassTab(1);
    MonthlyPassQuestListIndex* daily = nullptr;
    for (const auto& row : Tab().questRows)
        if (row.Get()->quest.questID == "MND_000") daily = row.Get();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->CanClear());
    ASSERT_TRUE(WaitForToastToGo());
    ASSERT_TRUE(TapNamed(daily->gameObject(), "RewardButton"));
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_EQ(Pass().passTickets, 200 + 15);
    EXPECT_LT(Pass().passQuestStatusList[0], 0);  // claimed for this day of the cycle
    EXPECT_FALSE(daily->CanClear());

    // Back on the same device, the track stands where the saved tickets put it before its tab opens.
    OpenInBattle();
    EXPECT_EQ(Pass().passTickets, 215);
    EXPECT_FLOAT_EQ(Tab().levelFillImage.Get()->transform().localScale.y, 215.0f / 600.0f);
}

// The pass's thirty levels lie one line below another in a list that scrolls, and the pass quests
// in theirs: the thirtieth level's free entry and the last quest row, past their viewports, are
// reached by dragging the lists.
TEST_F(MonthlyPass, TheTrackAndTheQuestRowsScrollToTheirLastRows) {
    StartPlaying();
    OpenPassTab(0);
    Play(0.5);
    for (size_t k = 1; k < Tab().normalEntries.size(); ++k) {
        const Engine::Rect above = Engine::RectTransform::Of(Tab().normalEntries[k - 1].Get()->gameObject()).WorldRect();
        const Engine::Rect below = Engine::RectTransform::Of(Tab().normalEntries[k].Get()->gameObject()).WorldRect();
        EXPECT_LE(below.y + below.height, above.y) << "level " << k + 1 << " lies over the level above it";
    }
    Engine::GameObject& lastLevel = Tab().normalEntries.back().Get()->gameObject();
    EXPECT_FALSE(Tappable(lastLevel)) << "the thirtieth level lies past the track's viewport";
    const float firstCircle = CircleY(0);
    EXPECT_NEAR(LevelBarTop(), firstCircle, 1.0f);
    ASSERT_TRUE(DragIntoView(lastLevel));
    EXPECT_TRUE(Tappable(lastLevel));
    // The level bar moves with the track.
    EXPECT_GT(CircleY(0), firstCircle + 1000.0f);
    EXPECT_NEAR(LevelBarTop(), CircleY(0), 1.0f);

    OpenPassTab(1);
    Play(0.5);
    // The lowest row, wherever the claim order put it: its reward icon.
    MonthlyPassQuestListIndex* lowest = nullptr;
    for (const auto& row : Tab().questRows)
        if (!lowest || Engine::RectTransform::Of(row.Get()->gameObject()).WorldRect().y <
                           Engine::RectTransform::Of(lowest->gameObject()).WorldRect().y)
            lowest = row.Get();
    Engine::GameObject& lastQuest = lowest->rewardIcon.Get()->gameObject();
    EXPECT_FALSE(Tappable(lastQuest)) << "the last pass quest lies past its list's viewport";
    ASSERT_TRUE(DragIntoView(lastQuest));
    EXPECT_TRUE(Tappable(lastQuest));
}

// The track opens at the level the tickets have reached: at the first level at its top, further on
// with that level's entry in view and the first level's above the viewport.
TEST_F(MonthlyPass, TheTrackOpensAtTheLevelReached) {
    StartPlaying();
    // The first opening starts the month's pass, its tickets at 0.
    OpenPassTab(0);
    CloseEveryScreen();
    struct Case {
        int32_t tickets;
        bool firstLevelInView;
    };
    for (const Case c : {Case{MonthlyPassManager::kTicketsPerLevel * 19, false}, Case{0, true}}) {
        SCOPED_TRACE(c.tickets);
        Pass().SetPassTickets(c.tickets, true);
        OpenPassTab(0);
        Play(0.5);
        const Engine::ScrollRect& track = *Tab().entriesScrollRect.Get();
        const size_t level = static_cast<size_t>(Pass().GetCurrentPassLevel() - 1);
        EXPECT_TRUE(InView(track, Tab().normalEntries[level].Get()->gameObject())) << "level " << level + 1;
        EXPECT_EQ(InView(track, Tab().normalEntries.front().Get()->gameObject()), c.firstLevelInView);
        CloseEveryScreen();
    }
}

}  // namespace
}  // namespace Scenario
