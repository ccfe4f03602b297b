#include <chrono>
#include <string>

#include <gmock/gmock.h>

#include "LiveScenario.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/frame/FlowManager.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/ProgressPassManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;
using namespace std::chrono_literals;

class DailyReward : public LiveScenario {
protected:
    // Sign-in at 23:50 KST on March 10.
    DailyReward() { SetServerClock("2025-03-10T14:50:00.000Z"); }

    DailyRewardPopup& Board() { return *Popups().dailyRewardPopup.Get(); }
    int32_t Logins() const { return KelvaranPlayerManager::Instance().totalLogin; }
    // The menu drawer's entry: the board after a server-time fetch.
    void OpenBoard() {
        TapMenuEntry(DrawerButtonType::DailyReward);
        ASSERT_TRUE(WaitUntilOpen(Board()));
    }
    // The claim of today's row, with the board open.
    bool Claim() {
        Engine::GameObject& get = Board().board.getButton.Get()->gameObject();
        if (!get.activeInHierarchy()) return false;
        if (!Tap(get)) return false;
        return WaitWhileLoading();
    }
};

// One claim per KST calendar date, each a login day: 23:50 and, twenty minutes later, 00:10 of the
// next day are two days; a second claim on either day is refused and pays nothing.
TEST_F(DailyReward, ClaimedOnTwoKstDaysAndRefusedTwiceOnOne) {
    StartPlaying();
    const int32_t logins = Logins();
    const mpz_class crystals = Held(MonetaryType::HeroCrystal);
    OpenBoard();
    // The countdown says what it runs to: the daily reset.
    const std::string label = KelvaranTools::GetLocalizedString("General", "SHOP_RESET_DAILY", "");
    const std::string countdown = Board().board.remainingTimeText.Get()->text;
    EXPECT_THAT(countdown, ::testing::StartsWith(label));
    EXPECT_GT(countdown.size(), label.size()) << "the time follows the label";
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Held(MonetaryType::HeroCrystal) - crystals, 1000);
    EXPECT_EQ(Logins(), logins + 1);
    // The progress pass counts login days from the same count.
    EXPECT_EQ(ProgressPassManager::Instance().GetCurrentProgress(static_cast<int32_t>(ProgressPassCategory::Login)), logins + 1);
    EXPECT_EQ(Board().dailyRewardIndex, 1);
    EXPECT_FALSE(Board().isOpen());
    CloseRewards();

    // The same day: no get button on the board, and a stale claim pays nothing.
    OpenBoard();
    EXPECT_FALSE(Claim());
    EXPECT_TRUE(Board().board.alreadyReceivedObj.Get()->activeInHierarchy());
    Board().OnClickGetButton();
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_EQ(Held(MonetaryType::HeroCrystal) - crystals, 1000);
    EXPECT_EQ(Logins(), logins + 1);
    Board().ClosePopup();

    AdvanceServerClock(20min);  // 00:10 KST on March 11
    OpenBoard();
    ASSERT_TRUE(Claim());
    EXPECT_EQ(Held(MonetaryType::HeroCrystal) - crystals, 1000 + 1200);
    EXPECT_EQ(Logins(), logins + 2);
    EXPECT_EQ(Board().dailyRewardIndex, 2);
    CloseRewards();
    OpenBoard();
    EXPECT_FALSE(Claim());
    Board().OnClickGetButton();
    ASSERT_TRUE(WaitWhileLoading());
    EXPECT_EQ(Logins(), logins + 2);
}

// Once the basic tutorials reach the daily reward, the board comes up by itself at the first
// battle of a day it can be claimed.
TEST_F(DailyReward, ShownAtSignInWhenDue) {
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
    Play(2.0);
    EXPECT_FALSE(Board().isOpen());  // a new player's tutorials do not reach it yet
    GuideTutorialManager::Instance().SetBasicTutorialIdx(20, true);
    SaveAndLoadManager::Instance().SyncData();

    AdvanceServerClock(24h);
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([this] { return Board().isOpen(); }, 10.0));
    EXPECT_TRUE(Board().board.getButton.Get()->interactable);
}

}  // namespace
}  // namespace Scenario
