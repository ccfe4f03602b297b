#include "DungeonScenario.h"

#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/ui/UIDriver.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/tools/CompressedNumber.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;
using namespace std::chrono_literals;

class TimeAway : public DungeonScenario {
protected:
    static OfflineRewardPopup& Offline() { return *KelvaranPopupManager::Instance().offlineRewardPopup; }
    static mpz_class Gold() { return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold); }
    // Half the gold of killing every enemy of the best stage once a minute.
    static mpz_class GoldFor(int32_t minutes) {
        const int32_t best = KelvaranPlayerManager::Instance().bestStage;
        return mpz_class(mpz_class(minutes) * KelvaranLevelManager::GetStageEnemyCount(best) *
                         KelvaranLevelManager::Instance().CalculateGoldByLevelInForce(best, false) / 2);
    }
    // The reward on screen names the time and the gold of its minutes; collecting pays that gold.
    void ExpectRewardOfAbout(int32_t minutes, const char* collectButton, int32_t factor) {
        ASSERT_TRUE(PlayUntil([] { return Offline().isOpen(); }, 5.0)) << "no offline reward shown";
        const int32_t shown = Offline().rewardMin();
        EXPECT_LE(shown, minutes);
        EXPECT_GE(shown, minutes - 2) << "the time away was not counted from the moment the game left";
        EXPECT_EQ(Offline().goldAmountText->text, KelvaranTools::GetCompressedStr(GoldFor(shown)));
        const mpz_class before = Gold();
        ASSERT_TRUE(TapWhenShown(PopupWidget(collectButton)));
        ASSERT_TRUE(PlayUntil([] { return !Offline().isOpen(); }, 15.0));
        EXPECT_EQ(Gold() - before, GoldFor(shown) * factor);
        EXPECT_EQ(Offline().cannotReceivedMin, 0) << "a collected reward stays pending";
    }
};

// Two hours between leaving and coming back to the running game: the offline reward names the
// gold of that time, and the plain collect pays it.
TEST_F(TimeAway, AReturnAfterTwoHoursPaysTheGoldOfTwoHours) {
    StartAsVeteran(120, 50);
    ASSERT_FALSE(Offline().isOpen());
    runtime().SendApplicationPause(true);
    AdvanceServerClock(2h);
    runtime().SendApplicationPause(false);
    ExpectRewardOfAbout(120, "CollectButton", 1);
}

// A sign-in three hours after the last save shows the reward of those hours once the battle is
// up; the ad collect pays it twice. Past twelve hours the reward stops growing.
TEST_F(TimeAway, ASignInAfterHoursAwayPaysTheTimeSinceTheLastSave) {
    StartAsVeteran(80, 20);
    SaveAndLoadManager::Instance().SyncData();
    SaveAndLoadManager::Instance().UploadToServer();
    Play(1.0);
    AdvanceServerClock(3h);
    StartInBattle();
    ExpectRewardOfAbout(180, "BonusCollectButton", 2);

    SaveAndLoadManager::Instance().UploadToServer();
    Play(1.0);
    AdvanceServerClock(20h);
    StartInBattle();
    ExpectRewardOfAbout(Kelvaran::CORE_CONFIG::OFFLINE_MAX_MINUTES, "CollectButton", 1);
}

}  // namespace
}  // namespace Scenario
