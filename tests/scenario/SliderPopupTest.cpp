/*
 * Drives the slider popup from three places that open it: the soul powder exchange, the stage
 * button and the boss-retry gauge. Each test opens it by its own button, checks the maximum it
 * shows, lowers the value with the left arrow, confirms, and then checks that the popup closed and
 * the game took the value. The stage and gauge tests share a start at stage 6, reached by saving a
 * prepared player and opening the game again.
 */
#include "VeteranScenario.h"

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/BattleManager.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class SliderPopups : public VeteranScenario {
protected:
    static int32_t Held(ItemType type) { return KelvaranPropertyManager::Instance().GetItem(type); }
    static SliderPopup& Slider() { return *KelvaranPopupManager::Instance().sliderPopup.Get(); }
    void TapIn(Engine::GameObject& root, const std::string& name) {
        // The name in the message tells which of several taps failed.
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(root, name))) << name;
    }

    // A veteran who has reached stage 6 and opened its boss, so the stage controls and the
    // boss-retry gauge are on the battle HUD: saved, and the game opened again.
    void StartAtStageSix() {
        StartAsVeteran();
        KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
        player.SetBestStageInForce(6);
        player.SetBestBossOpened(6, true);
        player.SetLatestStage(6, true);
        // The save must come before the restart, which would otherwise not find stage 6.
        SaveAndLoadManager::Instance().SyncData();
        StartInBattle();
        ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
        Play(1.5);
        CloseEveryScreen();
        // Asks for the instance again, so the value checked is the one held after the restart.
        ASSERT_EQ(KelvaranPlayerManager::Instance().bestStage, 6);
    }
};

TEST_F(SliderPopups, TheSoulPowderExchangeChoosesItsCountOnTheSlider) {
    StartAsVeteran();
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    // One exchange costs 3000 powder, so 9500 allows three and leaves 500 over; hence the maximum
    // of 3 below.
    KelvaranPropertyManager::Instance().EarnItem(ItemType::SoulPowder, 9500);
    const int32_t fireBefore = Held(ItemType::SoulFire);

    // The inventory from its side icon, then its exchange button.
    OpenSideIcons();
    ASSERT_TRUE(Tap(Widget("SoulWeaponInventoryButton")));
    SoulWeaponInventoryPopup* inventory = popups.soulWeaponInventoryPopup.Get();
    ASSERT_TRUE(inventory->isOpen());
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(inventory->gameObject(), "ExchangeSoulPowderButton")));
    ConfirmPopup* confirm = popups.confirmPopup.Get();
    ASSERT_TRUE(confirm->isOpen());
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(confirm->gameObject(), "ConfirmButton")));

    SliderPopup* slider = popups.sliderPopup.Get();
    ASSERT_TRUE(slider->isOpen());
    EXPECT_EQ(slider->maxValueText->text, "3");
    // The slider opens at its maximum, so one step left chooses 2.
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(slider->gameObject(), "LeftArrowButton")));
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(slider->gameObject(), "ConfirmButton")));
    EXPECT_FALSE(slider->isOpen());
    EXPECT_EQ(Held(ItemType::SoulFire), fireBefore + 2);
    // An exact total of 3500, which relies on the veteran holding no powder before the gift; the
    // fire is compared with its earlier count instead.
    EXPECT_EQ(Held(ItemType::SoulPowder), 9500 - 2 * 3000);
}

TEST_F(SliderPopups, TheStageButtonMovesTheBattleToTheStageChosenOnTheSlider) {
    StartAtStageSix();
    ASSERT_TRUE(Tap(Widget("ChangeStageButton")));
    ASSERT_TRUE(Slider().isOpen());
    EXPECT_EQ(Slider().maxValueText->text, "6");
    // Three steps down from 6 choose stage 3.
    for (int i = 0; i < 3; ++i) TapIn(Slider().gameObject(), "LeftArrowButton");
    TapIn(Slider().gameObject(), "ConfirmButton");
    EXPECT_FALSE(Slider().isOpen());
    // The chosen stage is set as soon as the slider is confirmed; the battle itself follows later,
    // so that check has to wait.
    EXPECT_EQ(KelvaranPlayerManager::Instance().latestStage, 3);
    // The defeat it ends the battle with brings the battle back on stage 3.
    EXPECT_TRUE(PlayUntil([] { return BattleManager::Instance().currentBattleDifficulty == 3; }, 20.0));
}

TEST_F(SliderPopups, TheBossRetryGaugeSetsTheTargetOnTheSliderAndSavesIt) {
    StartAtStageSix();
    BattleManager& battle = BattleManager::Instance();
    // The gauge is looked for only once a battle on stage 6 is under way.
    ASSERT_TRUE(PlayUntil([&] { return battle.currentBattleDifficulty == 6 && battle.currentBattleStatus != BattleStatus::BattleEnded; }, 20.0));
    Engine::GameObject& gauge = Widget("BossRetryGaugeButton");
    ASSERT_TRUE(PlayUntil([&] { return Tappable(gauge); }, 20.0)) << "the gauge shows on the best stage once its boss is open";
    // The slider starts at the current target, not at its maximum, and each tap takes off one
    // percent: a target of 80 would become 75.
    const int before = battle.targetBossRetryPercentage;
    ASSERT_TRUE(Tap(gauge));
    ASSERT_TRUE(Slider().isOpen());
    EXPECT_EQ(Slider().maxValueText->text, "100%");
    for (int i = 0; i < 5; ++i) TapIn(Slider().gameObject(), "LeftArrowButton");
    TapIn(Slider().gameObject(), "ConfirmButton");
    EXPECT_FALSE(Slider().isOpen());
    EXPECT_EQ(battle.targetBossRetryPercentage, before - 5);

    // Saved: the next start reads it back.
    StartInBattle();
    EXPECT_EQ(BattleManager::Instance().targetBossRetryPercentage, before - 5);
}

}  // namespace
}  // namespace Scenario
