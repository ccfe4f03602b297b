/*
 * Drives the power-save screen inside the HUD scene and checks what it changes around itself:
 * screen object, sound, camera masks, counters, clock and battery display. PowerSaveOn and
 * PowerSaveOff switch it on and off, and a wait with no touch takes it from On to Dimmed. The
 * tests put values into managers, cameras and platform sources first, let the runtime run for some
 * seconds, and then read the texts and states. Two kinds of time matter: dimming counts real
 * seconds, while the elapsed clock counts game time, so some tests stop the time scale to tell
 * them apart.
 */
#include "HudScene.h"
#include "engine/core/Camera.h"
#include "engine/ui/UIDriver.h"
#include "game/common/GameConfiguration.h"
#include "game/common/KstCalendar.h"
#include "game/shop/ConditionalProductManager.h"

namespace HudTest {
namespace {

class PowerSaveTest : public HudScene {
protected:
    float DimAlpha() const { return powerSave->dimmingImage->alpha(); }
    // The object that takes the touch on a dimmed screen. It stays inactive until dimming starts,
    // so a tap on it needs the Dimmed state first.
    Engine::GameObject& Dimmer() const { return powerSave->dimmingImage->gameObject(); }
};

// One row of start conditions: the state set up before PowerSaveOn, and whether the call should
// take effect.
struct GateCase {
    const char* name;
    BattleType battle;
    int32_t tutorial;
    bool summonPopupOpen;
    bool turnsOn;
};

TEST_F(PowerSaveTest, StartsOnlyInAStageBattleAfterTwentyTutorialsWithTheSummonPopupClosed) {
    // The first row meets all the conditions and each later row breaks exactly one, so a failure
    // points at a single gate. 20 tutorials pass and 19 do not, which makes the lower limit
    // inclusive.
    const GateCase cases[] = {
        {"stage battle, 20 tutorials", BattleType::Stage, 20, false, true},
        {"dungeon", BattleType::Mine, 20, false, false},
        {"training", BattleType::Training, 30, false, false},
        {"19 tutorials", BattleType::Stage, 19, false, false},
        {"summon popup open", BattleType::Stage, 25, true, false},
    };
    Engine::GameObject& summonPopup = runtime.activeScene().CreateGameObject("SummonPopup");
    SummonManager::Instance().popup = &summonPopup;
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBattle(c.battle);
        SetTutorial(c.tutorial);
        summonPopup.SetActive(c.summonPopupOpen);
        // With a gate closed this call has to do nothing at all, so the flag, the screen object
        // and the mute are each held against the same expected value.
        powerSave->PowerSaveOn();
        EXPECT_EQ(powerSave->isPowerSaving, c.turnsOn);
        EXPECT_EQ(powerSave->powerSaveObj->activeSelf(), c.turnsOn);
        EXPECT_EQ(audio->isAllMuted(), c.turnsOn);
        // Runs after refused starts too, so that the next row begins switched off and with sound
        // on.
        powerSave->PowerSaveOff();
    }
}

TEST_F(PowerSaveTest, OnResetsTheCountersHidesTheFieldAndOffGivesTheCamerasBack) {
    Engine::Camera& battleCamera = runtime.activeScene().CreateGameObject("BattleCamera").AddComponent<Engine::Camera>();
    Engine::Camera& uiCamera = runtime.activeScene().CreateGameObject("UICamera").AddComponent<Engine::Camera>();
    // The two masks have no bit in common, so a mix-up between the cameras when they are restored
    // would show.
    battleCamera.cullingMask = 0b1011;
    uiCamera.cullingMask = 0b10100000;
    // The cameras must be handed over before the start, because the start replaces their masks and
    // the stop puts them back.
    powerSave->SetCameras(battleCamera, uiCamera);
    // Leftovers of an earlier run: the start has to bring both the 999 gold and the 4 stages down
    // to 0.
    powerSave->AddEarnedGold(mpz_class(999));
    powerSave->stageCleared = 4;
    powerSave->PowerSaveOn();
    EXPECT_EQ(powerSave->state(), PowerSaveState::On);
    EXPECT_EQ(powerSave->stageCleared, 0);
    EXPECT_EQ(powerSave->earnedGold, 0);
    EXPECT_EQ(powerSave->clearedStageText->text, "0");
    EXPECT_EQ(powerSave->goldRewardText->text, "0");
    EXPECT_EQ(powerSave->currentStageText->text, "57");
    EXPECT_EQ(battleCamera.cullingMask, PowerSaveManager::CULL_NOTHING);
    // The UI camera keeps a single layer bit, so one layer is still drawn while the battle camera
    // draws nothing.
    EXPECT_EQ(uiCamera.cullingMask, 1u << PowerSaveManager::DEFAULT_POWER_SAVE_LAYER);
    EXPECT_EQ(powerSave->uiCharacter->characterIdx, 24);

    powerSave->AddEarnedGold(mpz_class(1500));
    powerSave->AddEarnedLoots(3);
    // Raised before AddStageCleared because that call rewrites the stage text. Both stage texts
    // are checked with no frame in between, so they cannot depend on the clock.
    KelvaranPlayerManager::Instance().bestStage = 58;
    powerSave->AddStageCleared();
    EXPECT_EQ(powerSave->clearedStageText->text, "1");
    EXPECT_EQ(powerSave->currentStageText->text, "58");
    runtime.RunSeconds(1.0);  // the clock shows the earnings
    // 1500 is shortened to 1.5 with a unit letter for the thousand. Unlike the stage texts, gold
    // and loot are checked only after the clock has ticked.
    EXPECT_EQ(powerSave->goldRewardText->text, "1.5a");
    EXPECT_EQ(powerSave->lootsRewardText->text, "3");

    powerSave->PowerSaveOff();
    EXPECT_EQ(powerSave->state(), PowerSaveState::Off);
    EXPECT_FALSE(powerSave->powerSaveObj->activeSelf());
    EXPECT_FALSE(audio->isAllMuted());
    EXPECT_EQ(battleCamera.cullingMask, 0b1011u);
    EXPECT_EQ(uiCamera.cullingMask, 0b10100000u);
    EXPECT_EQ(powerSave->earnedGold, 1500);  // kept until the next start
    EXPECT_EQ(powerSave->stageCleared, 1);
}

TEST_F(PowerSaveTest, DimsAfterFiveRealSecondsEvenWhilePausedAndRampsToNinetyPercent) {
    powerSave->PowerSaveOn();
    // With game time stopped, the wait can reach five seconds only if it counts real time.
    runtime.SetTimeScale(0.0f);
    runtime.RunSeconds(4.9);
    EXPECT_EQ(powerSave->state(), PowerSaveState::On);
    EXPECT_FALSE(Dimmer().activeSelf());
    // 4.9 + 0.2 = 5.1 seconds crosses the limit. The ramp is then about 0.1 seconds old, so the
    // alpha must still be low.
    runtime.RunSeconds(0.2);
    EXPECT_EQ(powerSave->state(), PowerSaveState::Dimmed);
    EXPECT_LT(DimAlpha(), 0.5f);
    // About 0.6 seconds into the ramp the alpha lies strictly between the bounds, which rules out
    // both a jump to the end and a ramp that stands still.
    runtime.RunSeconds(0.5);
    EXPECT_GT(DimAlpha(), 0.3f);
    EXPECT_LT(DimAlpha(), 0.9f);
    runtime.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(DimAlpha(), PowerSaveManager::MAX_DIMMING_ALPHA);
    runtime.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(DimAlpha(), PowerSaveManager::MAX_DIMMING_ALPHA);  // capped

    // A touch on the dimmed screen undims it and the wait starts again.
    ASSERT_TRUE(Engine::UIDriver::Tap(Dimmer())) << Engine::UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(powerSave->state(), PowerSaveState::On);
    EXPECT_FLOAT_EQ(DimAlpha(), 0.0f);
    // A click restarts the wait even before dimming. Seven seconds pass in all but only 4 since
    // the click, so the screen stays On; at 5.1 since the click it dims.
    runtime.RunSeconds(3.0);
    powerSave->OnClickDimming();
    runtime.RunSeconds(4.0);
    EXPECT_EQ(powerSave->state(), PowerSaveState::On);
    runtime.RunSeconds(1.1);
    EXPECT_EQ(powerSave->state(), PowerSaveState::Dimmed);

    powerSave->PowerSaveOff();
    EXPECT_EQ(powerSave->state(), PowerSaveState::Off);
}

TEST_F(PowerSaveTest, ClockCountsGameTimeAndShowsTheDeviceDateAndTime) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. Hours are padded to two digits but neither wrap at 24 nor stop
    // at 99, as the 100-hour case shows.
    EXPECT_EQ(PowerSaveManager::FormatElapsed(3725), "01:02:05");
    EXPECT_EQ(PowerSaveManager::FormatElapsed(0), "00:00:00");
    EXPECT_EQ(PowerSaveManager::FormatElapsed(100 * 3600 + 59), "100:00:59");

    using namespace std::chrono;
    // The source gives 21:07 UTC and the device offset adds 60 minutes, hence 22:07 on the same
    // day. Both must be set before PowerSaveOn, which writes date and time at once.
    KstCalendar::SetNowSource([] { return system_clock::time_point(sys_days(2026y / December / 26) + 21h + 7min); });
    KstCalendar::SetDeviceOffsetSource([](UtcTime) { return minutes(60); });
    powerSave->PowerSaveOn();
    EXPECT_EQ(powerSave->currentLocalTimeYMD->text, "2026.12.26");
    EXPECT_EQ(powerSave->currentLocalTimeHMS->text, "22:07");
    runtime.RunSeconds(3.01);
    EXPECT_EQ(powerSave->powerSaveTimeText->text, "00:00:03");
    runtime.SetTimeScale(0.0f);  // the elapsed time is game time: it stands still
    runtime.RunSeconds(2.0);
    EXPECT_EQ(powerSave->powerSaveTimeText->text, "00:00:03");
    // The sources are static and would carry over into later tests, so empty functions take them
    // out again.
    KstCalendar::SetNowSource({});
    KstCalendar::SetDeviceOffsetSource({});
}

TEST_F(PowerSaveTest, BatteryIsRedrawnAtStartAndEveryFiveSeconds) {
    Engine::Localization::SetEntry("Localization", "PERCENT_N", "en", "{0}%");
    Platform::DeviceBattery::SetLevel(0.456f);
    Platform::DeviceBattery::SetCharging(true);
    powerSave->PowerSaveOn();
    // 0.456 reads as 45%, so the percentage is cut rather than rounded, while the fill bar takes
    // the exact level as its x scale.
    EXPECT_EQ(powerSave->currentBatteryAmountText->text, "45%");
    EXPECT_FLOAT_EQ(powerSave->currentBatteryFillImage->transform().localScale.x, 0.456f);
    EXPECT_TRUE(powerSave->isBatteryChargingObj->activeSelf());

    Platform::DeviceBattery::SetLevel(0.3f);
    Platform::DeviceBattery::SetCharging(false);
    // The new level is still unseen at 3.01 seconds and appears at 5.01, just past the refresh.
    runtime.RunSeconds(3.01);
    EXPECT_EQ(powerSave->currentBatteryAmountText->text, "45%");
    runtime.RunSeconds(2.0);
    EXPECT_EQ(powerSave->currentBatteryAmountText->text, "30%");
    EXPECT_FLOAT_EQ(powerSave->currentBatteryFillImage->transform().localScale.x, 0.3f);
    EXPECT_FALSE(powerSave->isBatteryChargingObj->activeSelf());
    // One read at the start and one after five seconds; reading on each frame or each clock tick
    // would push the count higher.
    EXPECT_EQ(Platform::DeviceBattery::LevelReadCount(), 2);
}

TEST_F(PowerSaveTest, SoundStaysOffWhileAnotherReasonStillMutes) {
    // Mutes are held per reason, and sound returns only when no reason is left. The two halves end
    // the reasons in opposite order.
    audio->MuteAllSounds(SoundMuteReason::RewardedAd);
    powerSave->PowerSaveOn();
    audio->UnmuteAllSounds(SoundMuteReason::RewardedAd);  // the ad ends under the power-save screen
    EXPECT_TRUE(audio->isAllMuted());
    powerSave->PowerSaveOff();
    EXPECT_FALSE(audio->isAllMuted());

    powerSave->PowerSaveOn();
    audio->MuteAllSounds(SoundMuteReason::RewardedAd);
    powerSave->PowerSaveOff();  // power save ends while an ad still mutes
    EXPECT_TRUE(audio->isAllMuted());
    audio->UnmuteAllSounds(SoundMuteReason::RewardedAd);
    EXPECT_FALSE(audio->isAllMuted());
}

TEST_F(PowerSaveTest, AutomaticStartIsStoredAndDecidesTheIdleTimer) {
    powerSave->OnClickDisableAutoPowerSave();
    // The default of -1 tells a stored 0 from an entry that was never written.
    EXPECT_EQ(settings->GetInt("AutoPowerSave", -1), 0);
    EXPECT_FALSE(powerSave->autoPowerSaveButtonObjs[0]->activeSelf());
    EXPECT_TRUE(powerSave->autoPowerSaveButtonObjs[1]->activeSelf());
    ui->InvokePowerSave();
    runtime.RunSeconds(60.1);
    EXPECT_FALSE(powerSave->isPowerSaving);  // the idle timer never starts it

    powerSave->OnClickEnableAutoPowerSave();
    EXPECT_EQ(settings->GetInt("AutoPowerSave", -1), 1);
    EXPECT_TRUE(Kelvaran::GameConfiguration::autoPowerSave);
    // The wait is 60 seconds: nothing at 59.9, started at 60.1. It is armed anew here, since the
    // earlier call was made with automatic start off.
    ui->InvokePowerSave();
    runtime.RunSeconds(59.9);
    EXPECT_FALSE(powerSave->isPowerSaving);
    runtime.RunSeconds(0.2);
    EXPECT_TRUE(powerSave->isPowerSaving);
    EXPECT_TRUE(ui->services.isPowerSaving());
    powerSave->PowerSaveOff();

    ConditionalProductManager::Instance().isScenarioPlaying = true;  // an offer scenario holds it back
    // The same 60.1 seconds that started it above, so only the scenario flag can be what blocks
    // it.
    ui->InvokePowerSave();
    runtime.RunSeconds(60.1);
    EXPECT_FALSE(powerSave->isPowerSaving);
    ConditionalProductManager::Instance().isScenarioPlaying = false;
    powerSave->OnClickEnableAutoPowerSave();
    EXPECT_TRUE(powerSave->autoPowerSaveButtonObjs[0]->activeSelf());
}

}  // namespace
}  // namespace HudTest
