#pragma once

#include <string>
#include <vector>

#include "VeteranScenario.h"
#include "app/AdminCommand.h"
#include "engine/ui/UIDriver.h"
#include "game/data/SettingsPopupManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Scenario {

// The live screens on the real main scene: the operator's command on the game's data folder, the
// registry's popups, the player's holdings, the HUD's ways into the screens and the waits for the
// backend's answers.
class LiveScenario : public VeteranScenario {
protected:
    // The battle screen up and its fade-in over, so that the screen takes taps.
    void StartPlaying() {
        StartInBattle();
        ASSERT_TRUE(PlayUntil([] {
            const Kelvaran::Core::UIManager& ui = Kelvaran::Core::UIManager::Instance();
            const Engine::GameObject* loading = ui.characterLoadingObj.Get();
            return !ui.isFading() && !(loading && loading->activeInHierarchy());
        }, 30.0)) << "the battle's fade-in did not end";
    }
    // The screens as a player reaches them: a menu-drawer entry, a side icon, a footer button, the
    // settings page's coupon button; then the wait for the screen's server answers.
    void TapMenuEntry(Kelvaran::Core::DrawerButtonType type) {
        OpenMenu();
        ASSERT_TRUE(Tap(MenuEntry(type)));
    }
    void TapSideIcon(const std::string& name) {
        OpenSideIcons();
        ASSERT_TRUE(TapNamed(Kelvaran::Core::UIManager::Instance().gameObject(), name));
    }
    void TapFooter(Kelvaran::Core::XPopupType type) {
        ASSERT_TRUE(Tap(FooterButton(type)));
    }
    void OpenCoupons() {
        TapMenuEntry(Kelvaran::Core::DrawerButtonType::Settings);
        ASSERT_TRUE(TapNamed(Kelvaran::Core::SettingsPopupManager::Instance().gameObject(), "CouponButton"));
    }
    bool WaitUntilOpen(const Kelvaran::Core::KelvaranPopup& popup, double maxSeconds = 10.0) {
        return PlayUntil([&popup] { return popup.isOpen() && !Kelvaran::Core::UIManager::Instance().isLoadingShown(); }, maxSeconds);
    }
    // `kelvaran admin --data <the game's folder> ...`; its exit code.
    int Admin(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", folder.string()});
        return RunAdminCommand(args);
    }
    static Kelvaran::Core::KelvaranPopupManager& Popups() { return Kelvaran::Core::KelvaranPopupManager::Instance(); }
    static mpz_class Held(Kelvaran::Core::MonetaryType type) {
        return Kelvaran::Core::KelvaranPropertyManager::Instance().GetMonetary(type);
    }
    // The backend's answers arrive while frames run; the loading overlay says when a flow waits.
    bool WaitWhileLoading(double maxSeconds = 5.0) {
        return PlayUntil([] { return !Kelvaran::Core::UIManager::Instance().isLoadingShown(); }, maxSeconds);
    }
    // A toast covers the screen's middle for its 1.5 seconds.
    bool WaitForToastToGo() {
        return PlayUntil([] {
            const Engine::GameObject* toast = Kelvaran::Core::UIManager::Instance().toastObj.Get();
            return !(toast && toast->activeInHierarchy());
        }, 5.0);
    }
    // The player takes the rewards window away.
    void CloseRewards() {
        Kelvaran::Core::RewardManager& rewards = Kelvaran::Core::RewardManager::Instance();
        if (rewards.rewardInfoPopup) rewards.HideRewardPopup();
        Frame();
    }
    // A tap on the named widget below `root`; false when it is missing or a finger could not reach it
    // (the failure says why).
    bool TapNamed(Engine::GameObject& root, const std::string& nameOrPath) {
        Engine::GameObject* widget = Engine::UIDriver::Find(root, nameOrPath);
        if (!widget) {
            ADD_FAILURE() << "no widget " << nameOrPath;
            return false;
        }
        const ::testing::AssertionResult tapped = Tap(*widget);
        if (!tapped) ADD_FAILURE() << tapped.message();
        return tapped;
    }
    static std::string ToastText() {
        const Engine::Text* text = Kelvaran::Core::UIManager::Instance().toastText.Get();
        return text ? text->text : std::string();
    }
};

}  // namespace Scenario
