/*
 * Drives the popup that pays for time spent away from the game. The fixture replaces the popup's
 * surroundings with callbacks: login time, server time and the ad result come from fixture members
 * that a test changes before the next call, and grants are collected in a vector. The callbacks
 * answer at once, so a check can follow directly on the call. An absence is turned into minutes
 * with a minimum and a cap, held as pending, and paid out when collected.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "support/DataEventRecorder.h"

namespace Kelvaran::Core {
namespace {

constexpr const char* kExit = "2024-05-01T00:00:00Z";

// Hours wrap at 24 while the date stays fixed, so only values below 1440 give a later time: 900
// becomes 15:00, 1440 would be kExit again.
std::string MinutesAfterExit(int minutes) {
    return fmt::format("2024-05-01T{:02}:{:02}:00Z", minutes / 60 % 24, minutes % 60);
}

struct OfflineRewardTest : ::testing::Test {
    Engine::Runtime runtime;
    OfflineRewardPopup& popup = OfflineRewardPopup::Build(runtime.activeScene().CreateGameObject("Popups").transform());
    TestSupport::DataEventRecorder recorder;
    std::vector<OfflineRewardPopup::OfflineRewards> granted;
    std::string loginTime = MinutesAfterExit(10);
    std::string lastServerTime = kExit;
    std::optional<std::string> fetched;
    std::optional<bool> adWatched;

    void SetUp() override {
        // Eleven entries cover grades 0 to 10, and a flat gold table of 7 keeps the expected
        // amounts easy to work out by hand.
        KelvaranLevelManager::SetStageEnemyCounts({20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
        ASSERT_TRUE(KelvaranAssetManager::Instance().SetEnemyGoldList(std::vector<std::string>(100, "7")));
        KelvaranPlayerManager::Instance().SetBestStage(57, false);
        popup.SetServices({.isAutoSaving = [] { return true; },
                           .areBasicTutorialsFinished = [] { return true; },
                           .getLoginTime = [this] { return loginTime; },
                           .getLastExitTime = [] { return std::string(kExit); },
                           .getLastServerTime = [this] { return lastServerTime; },
                           .fetchServerTime = [this](auto done) { done(fetched); },
                           .grantRewards = [this](const OfflineRewardPopup::OfflineRewards& r) { granted.push_back(r); },
                           .playRewardedAd = [this](auto done) { done(adWatched.value_or(false)); }});
    }
    void TearDown() override { KelvaranLevelManager::SetStageEnemyCounts({}); }
};

TEST_F(OfflineRewardTest, MinutesAwayBetweenTenAndSevenHundredTwenty) {
    // Nine minutes is under the minimum and gives no popup, ten is the first that counts, and 900
    // is cut to 720.
    const std::vector<std::pair<int, int>> cases = {{9, 0}, {10, 10}, {719, 719}, {900, 720}};
    for (const auto& [away, shown] : cases) {
        // Drops the previous case's pending minutes; otherwise they would be shown again in place
        // of the new absence.
        popup.InitCannotReceivedMin();
        popup.ClosePopupWithNoSound();
        loginTime = MinutesAfterExit(away);
        popup.CheckAndShowOfflinePopup(true);
        EXPECT_EQ(popup.isOpen(), shown > 0) << away;
        EXPECT_EQ(popup.rewardMin(), shown) << away;
        EXPECT_EQ(popup.cannotReceivedMin, shown) << away;
    }
}

TEST_F(OfflineRewardTest, FormulasAtTheBestStage) {
    // 20 enemies x 0.004 x 1.5 is 0.12 chests a minute: 720 minutes give 86.4, counted as 86, and
    // 10 give 1.2, counted as 1.
    EXPECT_DOUBLE_EQ(OfflineRewardPopup::CalculateFarmingAmountPerMinutes(57), 20 * 0.004f * 1.5);
    EXPECT_EQ(OfflineRewardPopup::CalculateFarmingChestAmount(720, 57), 86);
    EXPECT_EQ(OfflineRewardPopup::CalculateFarmingChestAmount(10, 57), 1);
    // 10 minutes x 20 enemies x 7 gold / 2.
    EXPECT_EQ(OfflineRewardPopup::CalculateGoldAmount(10), 700);
    // The formula itself has no ten-minute minimum: 1 x 20 x 7 / 2 = 70.
    EXPECT_EQ(OfflineRewardPopup::CalculateGoldAmount(1), 70);
}

TEST_F(OfflineRewardTest, APendingRewardIsShownAgainUntilCollectedAndTheBonusGivesTwice) {
    loginTime = MinutesAfterExit(720);
    popup.CheckAndShowOfflinePopup(true);
    ASSERT_EQ(popup.cannotReceivedMin, 720);
    EXPECT_EQ(popup.cannotReceivedStage, 57);
    EXPECT_EQ(popup.rewardFarmingChestCount(), 86);
    EXPECT_EQ(popup.goldAmountText->text, "50.4a");  // 720 x 20 x 7 / 2
    EXPECT_EQ(popup.lootsRewardIcon->currentReward.rewardCount, 86);
    EXPECT_FALSE(popup.eventRewardIcon->gameObject().activeSelf()) << "no dark-cube event";
    popup.ClosePopupWithNoSound();  // the app was closed with the popup open

    loginTime = "2024-05-01T17:00:00Z";  // a much longer absence adds nothing
    popup.CheckAndShowOfflinePopup(true);
    EXPECT_EQ(popup.rewardMin(), 720);
    EXPECT_EQ(popup.rewardStage(), 57);

    // Events from opening the popup are dropped, so the counts at the end cover both clicks, the
    // failed one included.
    recorder.Clear();
    // Without a watched ad nothing is granted and the 720 minutes stay pending, so the player can
    // try again.
    adWatched = false;
    popup.OnClickBonusCollectButton();
    EXPECT_TRUE(granted.empty());
    EXPECT_EQ(popup.cannotReceivedMin, 720);
    adWatched = true;
    popup.OnClickBonusCollectButton();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].gold, OfflineRewardPopup::CalculateGoldAmount(720) * 2);
    EXPECT_EQ(granted[0].farmingChests, 172);
    EXPECT_EQ(popup.cannotReceivedMin, 0);
    EXPECT_EQ(popup.offlineRewardedCnt, 1);
    EXPECT_FALSE(popup.isOpen());
    EXPECT_EQ(recorder.Count(DataEventType::ModifyOfflineRewardedCnt), 1u);
    EXPECT_EQ(recorder.Count(DataEventType::OfflineCannotReceivedMin), 1u);
}

TEST_F(OfflineRewardTest, NothingBelowStageTwoOrWithUnknownTimes) {
    KelvaranPlayerManager::Instance().SetBestStage(1, false);
    loginTime = MinutesAfterExit(60);
    popup.CheckAndShowOfflinePopup(true);
    EXPECT_FALSE(popup.isOpen());
    // The stage is valid again, so from here on the times alone keep the popup closed.
    KelvaranPlayerManager::Instance().SetBestStage(57, false);
    loginTime = "InvalidTime";
    popup.CheckAndShowOfflinePopup(true);
    EXPECT_FALSE(popup.isOpen());
    popup.DoOfflineRewards("not a time", kExit);
    EXPECT_FALSE(popup.isOpen());
    popup.DoOfflineRewards(kExit, MinutesAfterExit(60));  // a clock running backwards
    EXPECT_FALSE(popup.isOpen());
}

// The time away is counted from the moment the app left: the last fetched server time plus the
// real time played since it came, not the last fetch itself.
TEST_F(OfflineRewardTest, AResumeCountsFromTheMomentTheAppLeft) {
    lastServerTime = kExit;  // fetched, then twenty minutes of play
    runtime.RunFrame();
    runtime.RunSeconds(20 * 60);
    GeneralEvent::Trigger(GeneralEventType::ApplicationPaused);
    // Cut after the minutes, so seconds added by the extra frame cannot break the comparison.
    EXPECT_EQ(popup.leaveServerTime().substr(0, 16), "2024-05-01T00:20");
    // Counted from the last fetch this would be 25 minutes and would open the popup.
    fetched = MinutesAfterExit(25);  // five minutes after the pause
    popup.PopupCheckAndShowOfflinePopup();
    EXPECT_FALSE(popup.isOpen());
    fetched = std::nullopt;  // no server time: no popup
    popup.PopupCheckAndShowOfflinePopup();
    EXPECT_FALSE(popup.isOpen());
    // The pause mark of 00:20 is used up by now; counted from it the result would be 10 minutes,
    // not 30.
    fetched = MinutesAfterExit(30);  // no pause recorded: from the last fetch
    popup.PopupCheckAndShowOfflinePopup();
    EXPECT_TRUE(popup.isOpen());
    EXPECT_EQ(popup.rewardMin(), 30);
}

TEST_F(OfflineRewardTest, WithAdRemovalOnlyTheBonusButtonRemains) {
    bool adRemoved = true;
    OfflineRewardPopup::Services services = popup.services();
    services.isAdRemoved = [&adRemoved] { return adRemoved; };
    popup.SetServices(services);
    loginTime = MinutesAfterExit(60);
    popup.CheckAndShowOfflinePopup(true);
    ASSERT_TRUE(popup.isOpen());
    EXPECT_FALSE(popup.collectButton->gameObject().activeSelf());
    EXPECT_TRUE(popup.bonusCollectButton->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace Kelvaran::Core
