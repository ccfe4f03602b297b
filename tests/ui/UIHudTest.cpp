/*
 * Checks the parts of the HUD that stay around the battle: interface wrappers, gap-info rows,
 * health bar, hit effect, power-save countdown and tap effect. Most tests call the UI directly,
 * then run a known number of 1/60 s frames and read the scene objects. The power-save and tap
 * tests send pointer events instead, because there the UI reacts to presses and releases. Their
 * fixture feeds the conditions through service callbacks backed by plain fields, so changing a
 * field takes effect at the next query.
 */
#include "UITestScene.h"

#include "engine/core/Time.h"
#include "game/common/COLOR_PRESET.h"

namespace UITest {
namespace {

class UIHudTest : public UIScene {};

TEST_F(UIHudTest, WrappersShowWithTheirTweenOrAtOnce) {
    Engine::GameObject* footer = ui->interfaceWrapper(InterfaceWrapperType::FooterMain);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->name(), "FooterMain");
    EXPECT_FALSE(footer->activeSelf());

    ui->ShowInterface(InterfaceWrapperType::FooterMain, false);
    EXPECT_TRUE(footer->activeSelf());
    // The tween starts from zero scale, so the wrapper is active but has no size until frames run;
    // 15 frames are enough to bring it to full size.
    EXPECT_EQ(footer->transform().localScale, Engine::Vector2::Zero());
    runtime.RunFrames(15);
    EXPECT_EQ(footer->transform().localScale, Engine::Vector2::One());
    EXPECT_TRUE(ui->isInterfaceShown[1]);

    ui->HideInterface(InterfaceWrapperType::FooterMain, true);
    EXPECT_FALSE(footer->activeSelf());
    EXPECT_EQ(footer->transform().localScale, Engine::Vector2::Zero());  // back at the start, paused
    ui->ShowAllInterfaces(true);
    // The shown flags are indexed by the enum's value, so one counter serves for both the flag and
    // the wrapper.
    for (int i = 0; i < kInterfaceWrapperCount; ++i) {
        EXPECT_TRUE(ui->isInterfaceShown[static_cast<size_t>(i)]);
        EXPECT_EQ(ui->interfaceWrapper(static_cast<InterfaceWrapperType>(i))->transform().localScale, Engine::Vector2::One());
    }
    ui->HideAllInterfaces(false);
    // No frame has run since the call: hiding switches the wrapper off at once, even without the
    // instant argument.
    EXPECT_FALSE(ui->interfaceWrapper(InterfaceWrapperType::ConditionalProduct)->activeSelf());
    EXPECT_FALSE(ui->isInterfaceShown[21]);
}

TEST_F(UIHudTest, GapInfoUsesItsRowsInTurnNewestFirst) {
    ASSERT_EQ(ui->gapInfoIndices().size(), 3u);
    std::vector<GapInfoIndex*> rows = ui->gapInfoIndices();
    std::vector<GapInfoIndex*> used;
    for (int i = 0; i < 4; ++i) {
        ui->ShowGapInfo(BigDecimal(100 + i), BigDecimal(200 + i), GapInfoType::BattlePower, 0);
        // The current index names the row just used, so it is read after the call. Three rows and
        // four calls give 0, 1, 2, 0.
        used.push_back(rows[static_cast<size_t>(ui->gapInfoCurrentIndex)]);
        EXPECT_EQ(used.back()->transform().GetSiblingIndex(), 0);
    }
    EXPECT_EQ(used, (std::vector<GapInfoIndex*>{rows[0], rows[1], rows[2], rows[0]}));
    EXPECT_TRUE(rows[0]->gameObject().activeSelf());
    // The fourth call, from 103 to 203, has overwritten what the first one put in row 0.
    EXPECT_EQ(rows[0]->currentValueText->text, "203");
    EXPECT_EQ(rows[0]->gapValueText->text, "100");
    EXPECT_EQ(rows[0]->iconAnimator->GetInteger("IconType"), 0);
    EXPECT_EQ(rows[0]->iconImage->spriteName, "GapInfoIcon/PowerUp/Cut_0");
    EXPECT_EQ(rows[0]->arrowIconImage->color, COLOR_PRESET::KELVARAN_COLOR_WATER[4]);
    runtime.SetTimeScale(0.0f);  // the row hides itself in real time
    runtime.RunSeconds(3.0);
    EXPECT_FALSE(rows[0]->gameObject().activeSelf());
}

TEST_F(UIHudTest, GapRowsSkipTinyChangesShowSynergyInPercentAndEachKindItsIcon) {
    Engine::Localization::SetLocales({"en"});
    Engine::Localization::SelectLocale("en");
    Engine::Localization::SetEntry("Localization", "PERCENT_N", "en", "{0}%");
    GapInfoIndex& row = *ui->gapInfoIndices()[0];
    // A change of 0.005 is too small to show, so the row is never switched on.
    row.ShowGapInfo(BigDecimal(1.0), BigDecimal(1.005), GapInfoType::BattlePower, 0);
    EXPECT_FALSE(row.gameObject().activeSelf());

    // Fractions are shown as percentages: 0.12 to 0.10 reads 10% with a gap of 2%. As it is a
    // loss, the arrow is turned over by a negative y scale and the colours change to red ones.
    row.ShowGapInfo(BigDecimal(0.12), BigDecimal(0.10), GapInfoType::SynergyPower, 4);
    EXPECT_TRUE(row.gameObject().activeSelf());
    EXPECT_EQ(row.currentValueText->text, "10%");
    EXPECT_EQ(row.gapValueText->text, "2%");
    EXPECT_EQ(row.arrowIconImage->transform().localScale.y, -1.0f);
    EXPECT_EQ(row.gapValueText->color, COLOR_PRESET::KELVARAN_COLOR_FIRE[2]);
    EXPECT_EQ(row.currentValueText->color, COLOR_PRESET::KELVARAN_COLOR_FIRE[1]);
    EXPECT_EQ(row.backgroundImage->color, COLOR_PRESET::KELVARAN_DARK_RED);
    // The row's animator would keep writing its own frames into the icon, so it is off while a
    // fixed synergy sprite is shown.
    EXPECT_FALSE(row.iconAnimator->enabled());
    EXPECT_EQ(row.iconImage->spriteName, "SynergyIcons_4");
    runtime.RunFrames(40);  // a synergy's icon stands still
    EXPECT_EQ(row.iconImage->spriteName, "SynergyIcons_4");

    // The same row for a health loss: the health icon at once, then its loop.
    row.ShowGapInfo(BigDecimal(500), BigDecimal(400), GapInfoType::MaxHealth, 0);
    EXPECT_TRUE(row.iconAnimator->enabled());
    // A loss of health picks the HealthDown state. Its two pictures last half a second each, so
    // after 40 frames (0.67 s) the second is showing.
    EXPECT_EQ(row.iconAnimator->GetInteger("IconType"), 3);
    EXPECT_EQ(row.iconImage->spriteName, "GapInfoIcon/HealthDown/Cut_0");
    runtime.RunFrames(40);
    EXPECT_EQ(row.iconImage->spriteName, "GapInfoIcon/HealthDown/Cut_1");

    // And for a battle-power gain, restarted from its first frame.
    row.ShowGapInfo(BigDecimal(100), BigDecimal(200), GapInfoType::BattlePower, 0);
    EXPECT_EQ(row.iconAnimator->GetInteger("IconType"), 0);
    EXPECT_EQ(row.iconImage->spriteName, "GapInfoIcon/PowerUp/Cut_0");
    // 20 frames are 0.33 s, still on the first picture; 40 make 0.67 s, on the second. These times
    // hold just because the clip restarted.
    runtime.RunFrames(20);
    EXPECT_EQ(row.iconImage->spriteName, "GapInfoIcon/PowerUp/Cut_0");
    runtime.RunFrames(20);
    EXPECT_EQ(row.iconImage->spriteName, "GapInfoIcon/PowerUp/Cut_1");
    // The locale tables are static and this fixture has no tear-down of its own, so the test
    // clears what it set.
    Engine::Localization::Clear();
}

TEST_F(UIHudTest, HealthBarAndHitEffect) {
    ui->SetPlayerHealthBar(0.25f, "250 / 1000");
    // The fill is shortened by its x scale alone, so a quarter of the health gives 0.25 by 1.
    EXPECT_EQ(ui->playerHealthFillImage->transform().localScale, (Engine::Vector2{0.25f, 1.0f}));
    EXPECT_EQ(ui->playerCurrentHealthText->text, "250 / 1000");
    ui->PlayHitEffect();
    EXPECT_TRUE(ui->hitEffectVignettingImage->gameObject().activeSelf());
    // Full strength in the same call, before a frame has run; half a second later it has faded
    // out.
    EXPECT_FLOAT_EQ(ui->hitEffectVignettingImage->color.a, 0.6f);
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(ui->hitEffectVignettingImage->color.a, 0.0f);
}

class UIPowerSaveTest : public UIScene {
protected:
    // Every condition for power saving starts out met, so a test switches off the one it is about.
    // The callback counts calls, which also reveals a second firing.
    void SetUp() override {
        ui->services.isAutoSaving = [this] { return autoSaving; };
        ui->services.isStageBattle = [this] { return stage; };
        ui->services.isAutoPowerSave = [] { return true; };
        ui->services.powerSaveOn = [this] { ++powerSaves; };
    }
    void TapSomewhere() {
        Engine::UIDriver::TapAt({540, 300});
        runtime.RunFrame();
    }
    bool autoSaving = true, stage = true;
    int powerSaves = 0;
};

TEST_F(UIPowerSaveTest, AReleaseInAStageBattleArmsTheCountdownAndAPressCancelsIt) {
    TapSomewhere();
    EXPECT_TRUE(ui->isPowerSaveInvoked);
    runtime.RunSeconds(59.0);
    // 118 s pass in all, well over the 60 s limit, so the count of 0 below shows that this tap
    // restarted the countdown. The last 1.1 s bring the new one to 60.1 s.
    TapSomewhere();  // the press cancels, the release arms again
    runtime.RunSeconds(59.0);
    EXPECT_EQ(powerSaves, 0);
    runtime.RunSeconds(1.1);
    EXPECT_EQ(powerSaves, 1);
    // The flag does not fall when the countdown fires, so it can't be used to tell whether one is
    // still pending.
    EXPECT_TRUE(ui->isPowerSaveInvoked);  // stays as it was

    stage = false;  // a dungeon: the release cancels and does not arm
    TapSomewhere();
    EXPECT_FALSE(ui->isPowerSaveInvoked);
    // Waits past a full countdown to make sure none was left running.
    runtime.RunSeconds(61.0);
    EXPECT_EQ(powerSaves, 1);
}

TEST_F(UIPowerSaveTest, NoCountdownWhilePausedAndNoPowerSaveDuringAnOfferScenario) {
    runtime.SetTimeScale(0.0f);
    TapSomewhere();
    EXPECT_FALSE(ui->isPowerSaveInvoked);
    runtime.SetTimeScale(1.0f);
    // The other conditions are met and time runs again, so the scenario alone must hold power
    // saving back for the whole 61 s.
    bool scenario = true;
    ui->services.isScenarioPlaying = [&] { return scenario; };
    TapSomewhere();
    runtime.RunSeconds(61.0);
    EXPECT_EQ(powerSaves, 0);
}

TEST_F(UIPowerSaveTest, ShortTapsShowTheTapEffectAndHoldsDoNot) {
    Engine::Image* effect = ui->touchEffectAnim->gameObject().GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(effect->color.a, 0.0f);
    Engine::EventSystem::Current().QueuePointerDown({300, 400});
    // The trail shows while the pointer is down, whatever the length of the hold; the effect waits
    // for the release, when the length is known. 0.2 s counts as a tap, the 0.4 s further down
    // does not.
    runtime.RunFrames(12);  // held 0.2 s
    EXPECT_TRUE(ui->isDragTrailEmitting);
    Engine::EventSystem::Current().QueuePointerUp({300, 400});
    runtime.RunFrame();
    EXPECT_FALSE(ui->isDragTrailEmitting);
    EXPECT_GT(effect->color.a, 0.5f);
    EXPECT_EQ(Engine::RectTransform::Of(effect->gameObject()).anchoredPosition, (Engine::Vector2{300, 400}));

    // Lets the first effect fade out, or its remaining alpha would spoil the check after the long
    // hold.
    runtime.RunFrames(30);
    Engine::EventSystem::Current().QueuePointerDown({300, 400});
    runtime.RunFrames(24);  // 0.4 s
    Engine::EventSystem::Current().QueuePointerUp({300, 400});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(effect->color.a, 0.0f);

    ui->isInGameUIClicked = true;  // the battlefield's own region: no trail, no effect
    TapSomewhere();
    EXPECT_FALSE(ui->isDragTrailEmitting);
    EXPECT_FLOAT_EQ(effect->color.a, 0.0f);
}

}  // namespace
}  // namespace UITest
