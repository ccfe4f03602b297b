#pragma once

#include <stdexcept>
#include <string>

#include "GameScenario.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/UIDriver.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/FlowManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/SummonManager.h"
#include "game/ui/DrawerIndex.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/tools/EnumNames.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {

// The game of a new player, or of one past the guided tutorial with heroes summoned up to the
// level where the grade packages go on sale, on the battle screen once the entry is over.
class VeteranScenario : public GameScenario {
protected:
    // A new player on the battle screen, once the entry's fade-in is over; the first tutorial runs.
    void StartAsNewPlayer() {
        OpenInBattle();
        ASSERT_TRUE(PlayUntil([] { return Kelvaran::Core::FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
        Play(1.5);
        CloseEveryScreen();
    }

    void StartAsVeteran() {
        OpenInBattle();
        using namespace Kelvaran::Core;
        GuideTutorialManager::Instance().SetBasicTutorialIdx(Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, true);
        // Heroes summoned up to summon level 2, where the grade packages go on sale.
        SummonManager& summons = SummonManager::Instance();
        std::vector<int32_t> counts = summons.summonCountList;
        counts.resize(Wrenfold::Tools::EnumCount<SummonType>());
        counts[static_cast<size_t>(SummonType::Hero)] = Kelvaran::CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL[static_cast<size_t>(SummonType::Hero)][1];
        summons.SetSummonCountList(counts, true);
        ASSERT_GE(summons.GetSummonLevel(SummonType::Hero), 2);
        SaveAndLoadManager::Instance().SyncData();
        OpenInBattle();
        ASSERT_GE(GuideTutorialManager::Instance().currentBasicTutorialIdx, Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM)
            << "the second start did not read the saved tutorial count";
        // The first fade-in has built the popups it warms up; what the entry shows (the daily login
        // reward, a second later the offline reward) the player closes.
        ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
        Play(1.5);
        CloseEveryScreen();
    }

    // The side-icon drawer opened by its toggle, as far as it goes.
    void OpenSideIcons() {
        Kelvaran::Core::IconsDrawerManager& drawer = Kelvaran::Core::IconsDrawerManager::Instance();
        if (!drawer.isDrawerOpened) {
            ASSERT_TRUE(Tap(Engine::UIDriver::Require(drawer.gameObject(), "DrawerOpenButton")));
        }
        Play(2.1);
        ASSERT_TRUE(drawer.isDrawerOpened);
    }

    // The menu drawer opened by its button, once its height has settled.
    void OpenMenu() {
        Kelvaran::Core::DrawerManager& menu = Kelvaran::Core::DrawerManager::Instance();
        if (!menu.isDrawerOpened) {
            ASSERT_TRUE(Tap(Engine::UIDriver::Require(menu.gameObject(), "DrawerOpenButton")));
        }
        Play(2.0);
        ASSERT_TRUE(menu.isDrawerOpened);
    }
    static Engine::GameObject& MenuEntry(Kelvaran::Core::DrawerButtonType type) {
        for (const auto& entry : Kelvaran::Core::DrawerManager::Instance().drawerIndices())
            if (entry.Get() && entry.Get()->drawerButtonType == type) return entry.Get()->gameObject();
        throw std::runtime_error("no menu entry");
    }

    // A widget of the UI, by name, found even while hidden.
    static Engine::GameObject& Widget(const std::string& name) {
        return Engine::UIDriver::Require(Kelvaran::Core::UIManager::Instance().gameObject(), name);
    }
    static Engine::GameObject& FooterButton(Kelvaran::Core::XPopupType type) {
        return Widget("XPopupButton_" + std::string(Wrenfold::Tools::EnumName(type)));
    }
    // Whether a finger could tap the widget now; the failure says why not.
    static ::testing::AssertionResult Tappable(Engine::GameObject& widget) {
        const std::string why = Engine::UIDriver::WhyNotTappable(widget);
        if (why.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Engine::PathOf(widget) << ": " << why;
    }
    static bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
};

}  // namespace Scenario
