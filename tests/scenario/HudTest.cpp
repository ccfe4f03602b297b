/*
 * Plays the battle screen as the player meets it and checks what is shown, what takes a tap and
 * what the labels say. Each test starts its own game, finds widgets by name or path, then acts by
 * taps or by direct calls on the managers. Results are read back from the widgets and from the
 * managers behind them, so the two sides have to agree. Where something needs time, the test plays
 * frames until a condition holds; elsewhere the effect is expected within the call itself.
 */
#include "VeteranScenario.h"

#include <utility>

#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/SkillDockEntry.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/AdBuffType.h"
#include "game/shop/ShopListIndexAd.h"
#include "game/shop/ShopPopup.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/BulletCounter.h"
#include "game/ui/CheatManager.h"
#include "game/ui/DevStatViewer.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/IconsDrawerManager.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;
using W = InterfaceWrapperType;

class Hud : public VeteranScenario {
protected:
    // One item the player taps in each wrapper that holds one.
    static std::vector<std::pair<W, Engine::GameObject*>> Items() {
        // Widgets are looked up on every call, so the game must already be running. Settings has
        // no entry here because its button is hidden after the sign-in, which would fail the first
        // check of the loop below.
        return {
            {W::PlayerHealthBar, &Widget("HUDCanvas/PlayerHealthBar/PlayerHealthBar")},
            {W::FooterMain, &Widget("XPopupButton_Growth")},
            {W::FooterExtra, &Widget("BattlePower")},
            {W::Dungeon, &Widget("DungeonButton")},
            {W::Menu, &Engine::UIDriver::Require(DrawerManager::Instance().gameObject(), "DrawerOpenButton")},
            {W::AutoMove, &Widget("AutoMoveButton")},
            {W::AutoSkill, &Widget("AutoSkillButton")},
            {W::SideIconButtonsToggle, &Engine::UIDriver::Require(IconsDrawerManager::Instance().gameObject(), "DrawerFrame")},
        };
    }
    static std::string Name(W type) { return std::string(Wrenfold::Tools::EnumName(type)); }
};

TEST_F(Hud, EachWrapperHidesAndShowsTheItemsThePlayerTaps) {
    StartAsVeteran();
    UIManager& ui = UIManager::Instance();
    // After the sign-in every wrapper shows but the tutorial's lone settings button.
    EXPECT_FALSE(Shown(&Widget("SettingsButton")));
    for (const auto& [type, item] : Items()) {
        // The three checks are the same for each wrapper, so the trace tells which one failed.
        SCOPED_TRACE(Name(type));
        EXPECT_TRUE(Tappable(*item));
        // No frame is played between the call and the check, so hiding and showing must take
        // effect at once. Each wrapper is shown again before the next one's turn.
        ui.HideInterface(type, true);
        EXPECT_FALSE(Tappable(*item));
        ui.ShowInterface(type, true);
        EXPECT_TRUE(Tappable(*item));
    }
    ui.HideAllInterfaces(true);
    for (const auto& [type, item] : Items()) EXPECT_FALSE(Tappable(*item)) << Name(type);
    // One wrapper must come back by itself while the others stay hidden.
    ui.ShowInterface(W::Settings, true);
    EXPECT_TRUE(Tappable(Widget("SettingsButton")));
    ui.ShowAllInterfaces(true);
    for (const auto& [type, item] : Items()) EXPECT_TRUE(Tappable(*item)) << Name(type);
}

TEST_F(Hud, TheCountersShowTheHoldingsAndBattlePowerExplainsItself) {
    StartAsVeteran();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // The gold is earned first so that the label has a change to follow. The expected text comes
    // from the same formatter, so this checks agreement with the holdings, not the format.
    holdings.EarnMonetary(MonetaryType::Gold, mpz_class(123456), ChangeSourceType::StageEnemy);
    EXPECT_EQ(Widget("Gold").GetComponentInChildren<Engine::Text>()->text,
              KelvaranTools::GetCompressedStr(holdings.GetMonetary(MonetaryType::Gold)));
    EXPECT_EQ(Engine::UIDriver::Require(Widget("BattlePower"), "Text").GetComponent<Engine::Text>()->text,
              KelvaranSpecManager::Instance().battlePowerText);

    ASSERT_TRUE(Tap(Widget("BattlePower")));
    InfoPopup* info = KelvaranPopupManager::Instance().infoPopup.Get();
    ASSERT_TRUE(info && info->isOpen());
    EXPECT_EQ(info->titleText->text, KelvaranTools::GetLocalizedString("General", "BATTLE_POWER"));
}

TEST_F(Hud, AWatchedBuffVideoShowsItsIconWithTheTimeLeft) {
    StartAsVeteran();
    // The same icon object is checked before and after the purchase, so the reference has to
    // outlive the shop's visit.
    Engine::GameObject& icon = Widget("BuffIcon0");
    EXPECT_FALSE(Shown(&icon)) << "no buff runs yet";
    ASSERT_TRUE(Tap(Widget("XPopupButton_Shop")));
    ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get();
    ASSERT_TRUE(PlayUntil([&] { return shop->isOpen(); }, 5.0));
    Engine::GameObject& tab = Engine::UIDriver::Require(shop->gameObject(), "SpecialTabButton");
    // An open shop is not taken as ready for taps; the tab gets its own wait, and so does the
    // row's button.
    ASSERT_TRUE(PlayUntil([&] { return Tappable(tab); }, 2.0));
    ASSERT_TRUE(Tap(tab));
    // The cast gives null both for a missing row and for a row of another type, and the next line
    // stops the test in either case.
    auto* power = dynamic_cast<ShopListIndexAd*>(shop->FindRow("SPA_000"));
    ASSERT_TRUE(power);
    Engine::GameObject& watch = power->purchaseButton.Get()->gameObject();
    ASSERT_TRUE(PlayUntil([&] { return Tappable(watch); }, 2.0));
    ASSERT_TRUE(Tap(watch));
    ASSERT_TRUE(PlayUntil([] { return KelvaranSpecManager::Instance().IsAdBuffRunning(AdBuffType::Power); }, 15.0));
    CloseEveryScreen();
    // The icon gets some frames to catch up with the buff. Its text is only checked for not being
    // empty, as the time left keeps running.
    Play(1.5);
    EXPECT_TRUE(Shown(&icon));
    EXPECT_FALSE(Engine::UIDriver::Require(icon, "RemainedTimeText").GetComponent<Engine::Text>()->text.empty());
}

TEST_F(Hud, TheBattleScreensControlsStandApartEachTakingItsOwnTaps) {
    StartAsVeteran();
    // What the player taps or reads above the footer: the eight skill sets, the dungeon's button,
    // the auto toggles, the synergy strip and the max element skill.
    std::vector<Engine::GameObject*> controls;
    KelvaranSkillDockManager& docks = KelvaranSkillDockManager::Instance();
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill})
        for (int32_t set = 0; set < KelvaranSkillDockManager::kSetCount; ++set) {
            SkillDockEntry* entry = docks.Entry(type, set);
            ASSERT_TRUE(entry && entry->mainButton.Get());
            controls.push_back(&entry->mainButton.Get()->gameObject());
        }
    for (const char* name : {"DungeonButton", "AutoMoveButton", "AutoSkillButton", "SynergyIndicesScrollRect", "MaxElemSkill"})
        controls.push_back(&Widget(name));
    for (Engine::GameObject* control : controls) {
        ASSERT_TRUE(Shown(control)) << Engine::PathOf(*control);
        // Controls without a Button component only have to be shown.
        if (control->GetComponent<Engine::Button>()) {
            EXPECT_TRUE(Tappable(*control));
        }
    }
    // Starting at i + 1 compares each pair once and no control with itself: eight sets and five
    // named widgets make 78 pairs.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Engine::Rect a = Engine::RectTransform::Of(*controls[i]).WorldRect();
            const Engine::Rect b = Engine::RectTransform::Of(*controls[j]).WorldRect();
            // Being clear on one axis is enough, and touching edges count as apart: with a.x 0 and
            // a.width 10, b.x 10 passes, while b.x 9 needs a gap in height.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << Engine::PathOf(*controls[i]) << " over " << Engine::PathOf(*controls[j]);
        }
}

TEST_F(Hud, TheDeveloperToolsArePlacedAndStayOutOfSight) {
    StartAsNewPlayer();
    ASSERT_TRUE(CheatManager::HasInstance());
    EXPECT_FALSE(Shown(CheatManager::Instance().cheatWrapperObj.Get()));
    EXPECT_FALSE(CheatManager::Instance().isOpened());
    Engine::Runtime& scene = runtime();
    // The flag has to bring in inactive objects too, since the viewer found here is itself
    // inactive. The count is asserted first because the next line reads element 0.
    ASSERT_EQ(scene.FindObjectsOfType<DevStatViewer>(true).size(), 1u);
    EXPECT_FALSE(scene.FindObjectsOfType<DevStatViewer>(true)[0]->gameObject().activeSelf());
    ASSERT_EQ(scene.FindObjectsOfType<BulletCounter>(true).size(), 1u);
    EXPECT_FALSE(Shown(&scene.FindObjectsOfType<BulletCounter>(true)[0]->gameObject())) << "it counts only when shown";
}

}  // namespace
}  // namespace Scenario
