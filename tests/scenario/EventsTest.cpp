#include <chrono>

#include <fmt/format.h>

#include "LiveScenario.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/live/CouponPopup.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/EventPopup.h"
#include "game/live/LaunchEventPopup.h"
#include "game/live/RankingPopup.h"
#include "game/live/RoutineEventManager.h"
#include "game/live/RoutineEventPopup.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/live/SupportEventPopup.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/SummonManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/ConfirmPopup.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;
using namespace std::chrono_literals;

class Events : public LiveScenario {
protected:
    EventPopup& Hub() { return *Popups().eventPopup.Get(); }
    EventIndex& Row(EventType type) { return *Hub().eventIndices[static_cast<size_t>(type)].Get(); }
    // The event hub, opened by its side icon on a fresh server time.
    void OpenHub() {
        TapSideIcon("EventButton");
        ASSERT_TRUE(WaitUntilOpen(Hub()));
    }
    // A hub row's enter button, and the wait for its popup.
    void Enter(EventType type, KelvaranPopup& popup) {
        if (!Hub().isOpen()) OpenHub();
        ASSERT_TRUE(TapNamed(Row(type).gameObject(), "EnterButton"));
        ASSERT_TRUE(PlayUntil([&popup] { return popup.isOpen() && !UIManager::Instance().isLoadingShown(); }, 10.0));
    }
    // An operator's coupon of one item, redeemed by the player.
    void Redeem(const std::string& code, const std::string& item) {
        ASSERT_EQ(Admin({"coupon", code, item}), 0);
        CouponPopup& coupon = *Popups().couponPopup.Get();
        OpenCoupons();
        coupon.inputField.Get()->setText(code);
        ASSERT_TRUE(TapNamed(coupon.gameObject(), "ConfirmButton"));
        ASSERT_TRUE(WaitWhileLoading());
        CloseRewards();
        CloseEveryScreen();
    }
    bool TapGet(DayByDayEventPopup& event) {
        Engine::GameObject& get = event.board.getButton.Get()->gameObject();
        if (!get.activeInHierarchy() || !Tap(get)) return false;
        return WaitWhileLoading();
    }
};

// A new account sees the stage guide, the support event and its 30-day launch event in the hub; the
// stage guide pays the free steps its best stage reached, the two login events their first day.
TEST_F(Events, TheHubsRowsOpenTheStageGuideAndTheLoginEvents) {
    StartPlaying();
    OpenHub();
    EXPECT_TRUE(Row(EventType::SpireLifeGuide).gameObject().activeSelf());
    EXPECT_TRUE(Row(EventType::SupportEvent).gameObject().activeSelf());
    EXPECT_TRUE(Row(EventType::LaunchEvent).gameObject().activeSelf());
    EXPECT_TRUE(Row(EventType::LaunchEvent).timeObj.Get()->activeSelf());
    EXPECT_FALSE(Row(EventType::RoutineEvent).gameObject().activeSelf());  // outside its 2024 window

    // Best stage 12: steps 0 (stage 5, 500 diamonds) and 1 (stage 10, 5000 hero crystals), both free.
    KelvaranPlayerManager::Instance().SetBestStage(12, true);
    SpireLifeGuidePopup& guide = *Popups().spireLifeGuidePopup.Get();
    Enter(EventType::SpireLifeGuide, guide);
    EXPECT_TRUE(Hub().mainNotification.Get()->isOn());
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    const mpz_class crystals = Held(MonetaryType::HeroCrystal);
    ASSERT_TRUE(TapNamed(guide.gameObject(), "RewardAllButton"));
    EXPECT_EQ(Held(MonetaryType::Diamond) - diamonds, 500);
    EXPECT_EQ(Held(MonetaryType::HeroCrystal) - crystals, 5000);
    EXPECT_EQ(guide.guidePassNormalRewarded, 1);
    EXPECT_EQ(guide.spireLifeGuideIndices[1].Get()->rewardedStatus, RewardedStatus::AlreadyRewarded);
    EXPECT_EQ(guide.spireLifeGuideIndices[2].Get()->rewardedStatus, RewardedStatus::NotYet);
    EXPECT_FALSE(guide.rewardAllButton.Get()->gameObject().activeSelf());  // a second claim pays nothing
    CloseRewards();
    guide.ClosePopup();

    LaunchEventPopup& launch = *Popups().launchEventPopup.Get();
    Enter(EventType::LaunchEvent, launch);
    ASSERT_TRUE(TapGet(launch));
    EXPECT_EQ(launch.rewardedIndex, 0);
    EXPECT_EQ(Held(MonetaryType::Diamond) - diamonds, 500 + 1000);
    EXPECT_FALSE(TapGet(launch));  // one day a KST date
    CloseRewards();
    launch.ClosePopup();

    SupportEventPopup& support = *Popups().supportEventPopup.Get();
    Enter(EventType::SupportEvent, support);
    ASSERT_TRUE(TapGet(support));
    EXPECT_EQ(support.rewardedIndex, 0);
    EXPECT_EQ(Held(MonetaryType::Diamond) - diamonds, 500 + 1000 + 1000);
    CloseRewards();
}

// The support board shows three lines and a half of its five. With twenty days claimed it opens on
// the last day, the hero; the player drags the list up to the first day, which takes the last out of
// view, drags it back down to the last day and claims it: the day's cell shows its claim inside the list.
TEST_F(Events, TheSupportBoardsLastDayIsReachedByDraggingAndClaimed) {
    StartPlaying();
    SupportEventPopup& support = *Popups().supportEventPopup.Get();
    support.SetRewardedStatus(19, "2020-01-01T00:00:00Z", true);  // twenty days claimed long ago
    Enter(EventType::SupportEvent, support);
    Play(1.0);
    Engine::ScrollRect& list = *support.board.scrollRect.Get();
    DailyRewardIndex& last = *support.board.rows.back().Get();
    Engine::GameObject& first = support.board.rows.front().Get()->gameObject();
    EXPECT_TRUE(InView(list, last.gameObject())) << "the board did not ease to the day to claim";
    EXPECT_TRUE(last.focusedObj.Get()->activeInHierarchy());
    EXPECT_FALSE(InView(list, first));
    ASSERT_TRUE(DragIntoView(first));
    EXPECT_TRUE(InView(list, first));
    EXPECT_FALSE(InView(list, last.gameObject())) << "the last day still shows with the first";
    ASSERT_TRUE(DragIntoView(last.gameObject()));
    EXPECT_TRUE(InView(list, last.gameObject()));

    ASSERT_TRUE(TapGet(support));
    EXPECT_EQ(support.rewardedIndex, 20);
    EXPECT_TRUE(last.receivedObj.Get()->activeInHierarchy());
    EXPECT_TRUE(InView(list, last.gameObject()));
    EXPECT_FALSE(support.board.getButton.Get()->gameObject().activeInHierarchy()) << "every day is claimed";
}

// The sixty steps of the stage guide lie one below another in a list that scrolls: at best stage 300
// it opens eased to the last step to claim (stage 300's hero), and the first step is reached by
// dragging the list back up, where its claim button takes the tap.
TEST_F(Events, TheStageGuidesStepsLieOneBelowAnotherAndTheFirstIsReachedByDragging) {
    StartPlaying();
    KelvaranPlayerManager::Instance().SetBestStage(300, true);
    SpireLifeGuidePopup& guide = *Popups().spireLifeGuidePopup.Get();
    Enter(EventType::SpireLifeGuide, guide);
    Play(2.0);
    const auto& steps = guide.spireLifeGuideIndices;
    ASSERT_EQ(steps.size(), static_cast<size_t>(SpireLifeGuidePopup::kStepCount));
    for (size_t i = 1; i < steps.size(); ++i) {
        const Engine::Rect above = Engine::RectTransform::Of(steps[i - 1].Get()->gameObject()).WorldRect();
        const Engine::Rect below = Engine::RectTransform::Of(steps[i].Get()->gameObject()).WorldRect();
        EXPECT_LE(below.y + below.height, above.y) << "step " << i << " overlaps the step above it";
    }
    Engine::GameObject& first = steps.front().Get()->getRewardButton.Get()->gameObject();
    Engine::GameObject& last = steps.back().Get()->getRewardButton.Get()->gameObject();
    EXPECT_TRUE(Tappable(last)) << "the list did not ease to the last step to claim";
    EXPECT_FALSE(Tappable(first)) << "the first step lies past the list's viewport";
    ASSERT_TRUE(DragIntoView(first));
    EXPECT_TRUE(Tappable(first));
    EXPECT_FALSE(Tappable(last)) << "the last step has left the viewport";
    // A free step reached: its button asks to claim everything reached.
    ASSERT_TRUE(Tap(first));
    ConfirmPopup& confirm = *UIManager::Instance().SharedPopup(&UIManagerServices::confirmPopup);
    EXPECT_TRUE(PlayUntil([&confirm] { return confirm.isOpen(); }, 2.0));
}

// The guide pass bought with gems from the stage guide opens every premium step reached so far.
TEST_F(Events, TheGuidePassBoughtWithGemsOpensThePremiumSteps) {
    StartPlaying();
    Redeem("GUIDE", "Gem=3000");

    KelvaranPlayerManager::Instance().SetBestStage(52, true);  // steps 0 to 9; premium ones 4, 7, 8, 9
    SpireLifeGuidePopup& guide = *Popups().spireLifeGuidePopup.Get();
    Enter(EventType::SpireLifeGuide, guide);
    EXPECT_EQ(guide.spireLifeGuideIndices[4].Get()->rewardedStatus, RewardedStatus::NotYet);
    ASSERT_TRUE(TapNamed(guide.gameObject(), "PurchaseGuidePassButton"));
    ASSERT_TRUE(TapNamed(Popups().spireLifeGuidePurchasePopup.Get()->gameObject(), "PurchaseButton"));
    ConfirmPopup& confirm = *Popups().confirmPopup.Get();
    ASSERT_TRUE(confirm.isOpen());
    confirm.OnClickConfirmButton();
    ASSERT_TRUE(PlayUntil([&guide] { return guide.guidePassPurchased == 1; }, 10.0));
    EXPECT_EQ(KelvaranGemManager::Instance().gem, 3000 - 2500);
    CloseRewards();
    ASSERT_TRUE(WaitForToastToGo());
    EXPECT_TRUE(guide.isOpen());
    for (int32_t step : {4, 7, 8, 9}) EXPECT_EQ(guide.GetStepStatus(step), RewardedStatus::CanGetReward) << step;
    const mpz_class crystals = Held(MonetaryType::HeroCrystal);
    ASSERT_TRUE(TapNamed(guide.gameObject(), "RewardAllButton"));
    EXPECT_EQ(guide.guidePassPremiumRewarded, 9);
    EXPECT_EQ(Held(MonetaryType::HeroCrystal) - crystals, 5000 + 5000 + 5000 + 10000 + 2000);  // free 1, 3, 6; premium 4, 8
}

class RoutineEvent : public Events {
protected:
    // Noon KST on June 16, 2024: inside the dark-cube event.
    RoutineEvent() { SetServerClock("2024-06-16T03:00:00.000Z"); }
    RoutineEventPopup& Popup() { return *Popups().routineEventPopup.Get(); }
    // A day later the player takes the new day's login reward from the menu first, so that it does
    // not come over the event, and comes back to the event through the hub.
    void EnterOnTheNextDay() {
        AdvanceServerClock(24h);
        CloseEveryScreen();
        DailyRewardPopup& daily = *Popups().dailyRewardPopup.Get();
        if (!daily.isOpen()) TapMenuEntry(DrawerButtonType::DailyReward);
        ASSERT_TRUE(WaitUntilOpen(daily));
        ASSERT_TRUE(Tap(daily.board.getButton.Get()->gameObject()));
        ASSERT_TRUE(WaitWhileLoading());
        CloseRewards();
        CloseEveryScreen();
        OpenHub();
        Enter(EventType::RoutineEvent, Popup());
    }
};

// Inside its window the dark-cube event shows in the hub, is joined from its cover, pays its first
// daily dark cubes once, lists its prizes with their odds and offers its gem shop.
TEST_F(RoutineEvent, TheDarkCubeEventIsJoinedAndPaysItsDailyCubes) {
    StartPlaying();
    OpenHub();
    ASSERT_TRUE(Row(EventType::RoutineEvent).gameObject().activeSelf());
    Enter(EventType::RoutineEvent, Popup());
    ASSERT_TRUE(Popup().startDimmingObj.Get()->activeSelf());
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "JoinButton"));
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_TRUE(RoutineEventManager::Instance().IsJoinedCurrentEvent());
    EXPECT_FALSE(Popup().startDimmingObj.Get()->activeSelf());
    // Each summon's price shows the dark cube's picture beside it.
    for (const auto& button : Popup().summonButtons) {
        Engine::GameObject* price = Engine::UIDriver::Find(button.Get()->gameObject(), "PriceIcon");
        ASSERT_NE(price, nullptr);
        EXPECT_TRUE(price->activeInHierarchy());
        EXPECT_EQ(price->GetComponent<Engine::Image>()->spriteName, RewardIcon::GetRewardIconName(Reward(RewardType::DarkCube, 0)));
    }

    const mpz_class cubes = Held(MonetaryType::DarkCube);
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "GetButton"));
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_EQ(Held(MonetaryType::DarkCube) - cubes, 10000);
    EXPECT_EQ(RoutineEventManager::Instance().dailyRewardReceivedIdx, 0);
    EXPECT_FALSE(Popup().board.getButton.Get()->gameObject().activeSelf());
    CloseRewards();

    // The bonus factors read the honour level and the party's synergies: a new player's are 1.0.
    EXPECT_DOUBLE_EQ(RoutineEventManager::Instance().currentAnywhereBonus, 1.0);
    EXPECT_NE(RoutineEventManager::Instance().eventElemAttr, SynergyAttribute::All);
    EXPECT_EQ(Popup().rewardableIcons[0].Get()->currentReward, Reward(RewardType::Hero, 1, "HR_078"));
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "SummonProbButton"));
    EXPECT_TRUE(Popup().summonProbPopupObj.Get()->activeSelf());
    EXPECT_FALSE(Popup().skillSummonProbProbTexts[0].Get()->text.empty());
    // It dims the whole event behind it, whose buttons a finger cannot reach meanwhile, its close
    // button above the panel too.
    Engine::GameObject* eventClose = Engine::UIDriver::Find(Popup().gameObject(), "PopupObj/Panel/CloseButton");
    ASSERT_NE(eventClose, nullptr);
    EXPECT_FALSE(Engine::UIDriver::IsTappable(*eventClose));
    PressBack();  // the panel first
    EXPECT_FALSE(Popup().summonProbPopupObj.Get()->activeSelf());
    EXPECT_TRUE(Popup().isOpen());
    EXPECT_TRUE(Popup().shopListIndexByGems[0].Get()->gameObject().activeSelf());

    // The next day's cubes.
    EnterOnTheNextDay();
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "GetButton"));
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_EQ(Held(MonetaryType::DarkCube) - cubes, 10000 + 20000);
    CloseRewards();

    // The third day's cubes make 60,000: the first summon pays its 35 pulls from the prize list
    // and fills the 200-pull gauge.
    EnterOnTheNextDay();
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "GetButton"));
    ASSERT_TRUE(WaitWhileLoading());
    CloseRewards();
    const int32_t pulls = SummonManager::Instance().GetSummonCount(SummonType::DarkCube);
    const mpz_class held = Held(MonetaryType::DarkCube);
    ASSERT_GE(held, 35000);
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "SummonButton0"));
    EXPECT_EQ(held - Held(MonetaryType::DarkCube), 35000);
    EXPECT_EQ(SummonManager::Instance().GetSummonCount(SummonType::DarkCube) - pulls, 35);
    EXPECT_TRUE(RewardManager::Instance().rewardInfoPopup);
    EXPECT_EQ(Popup().summonCountText.Get()->text, fmt::format("{} / 200", pulls + 35));
    CloseRewards();
    EXPECT_FALSE(Popup().summonButtons[0].Get()->interactable);  // 25,000 left: not another one
}

// The event's seven days lie in a list that shows one line of four at a time. With four days taken
// before, the board opens on the fifth; the player drags it to the first day, which takes the fifth out
// of view, back down to the fifth, and claims it: the claim shows on the day, still inside the list.
TEST_F(RoutineEvent, TheDarkCubeBoardOpensOnTheDayToClaim) {
    StartPlaying();
    RoutineEventManager::Instance().SetUserRoutineEventIdx(RoutineEventManager::CURRENT_ROUTINE_EVENT_IDX, true);
    RoutineEventManager::Instance().SetDailyRewardedStatus(3, "2024-06-15T03:00:00.000Z", true);
    Enter(EventType::RoutineEvent, Popup());
    Play(1.0);
    Engine::ScrollRect& list = *Popup().board.scrollRect.Get();
    DailyRewardIndex& fifth = *Popup().board.rows[4].Get();
    Engine::GameObject& first = Popup().board.rows.front().Get()->gameObject();
    EXPECT_TRUE(InView(list, fifth.gameObject())) << "the board did not ease to the day to claim";
    EXPECT_TRUE(fifth.focusedObj.Get()->activeInHierarchy());
    EXPECT_FALSE(InView(list, first));
    ASSERT_TRUE(DragIntoView(first));
    EXPECT_FALSE(InView(list, fifth.gameObject())) << "the fifth day still shows with the first";
    ASSERT_TRUE(DragIntoView(fifth.gameObject()));

    const mpz_class cubes = Held(MonetaryType::DarkCube);
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "GetButton"));
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_EQ(Held(MonetaryType::DarkCube) - cubes, 50000);
    CloseRewards();
    EXPECT_TRUE(fifth.receivedObj.Get()->activeInHierarchy());
    EXPECT_TRUE(InView(list, fifth.gameObject()));
}

// A player who joined the dark-cube event reaches its ranking from the ranking screen's button.
TEST_F(RoutineEvent, TheRankingScreensButtonOpensTheDarkCubeRanking) {
    StartPlaying();
    Enter(EventType::RoutineEvent, Popup());
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "JoinButton"));
    ASSERT_TRUE(WaitWhileLoading());
    ASSERT_TRUE(RoutineEventManager::Instance().IsJoinedCurrentEvent());
    CloseEveryScreen();

    RankingPopup& ranking = *Popups().rankingPopup.Get();
    TapSideIcon("RankingButton");
    ASSERT_TRUE(WaitUntilOpen(ranking));
    EXPECT_EQ(ranking.currentRankingType, RankingType::StageNovice);
    ASSERT_TRUE(TapNamed(ranking.gameObject(), "DarkCubeRankingButton"));
    ASSERT_TRUE(WaitUntilOpen(ranking));
    EXPECT_EQ(ranking.currentRankingType, RankingType::DarkCube);
    EXPECT_EQ(ranking.titleText.Get()->text, KelvaranTools::GetLocalizedString("General", "DarkCubeRank"));
    EXPECT_FALSE(ranking.remainingTimeText.Get()->text.empty()) << "the countdown to the event's end";
}

}  // namespace
}  // namespace Scenario
