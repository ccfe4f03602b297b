#pragma once

#include <string>
#include <vector>

#include "GameScenario.h"
#include "app/AdminCommand.h"
#include "engine/EventSystem.h"
#include "engine/UIDriver.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/ui/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Scenario {

// The live screens on the real main scene: the operator's command on the game's data folder, the
// registry's popups, the player's holdings and the waits for the backend's answers.
class LiveScenario : public GameScenario {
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
    // A tap on the named widget below `root`; false when it is missing, hidden or covered (the
    // failure names what lies on top).
    bool TapNamed(Engine::GameObject& root, const std::string& nameOrPath) {
        Engine::GameObject* widget = Engine::UIDriver::Find(root, nameOrPath);
        if (!widget) {
            ADD_FAILURE() << "no widget " << nameOrPath;
            return false;
        }
        if (!Engine::UIDriver::IsTappable(*widget)) {
            const Engine::GameObject* top = Engine::EventSystem::Current().Raycast(Engine::UIDriver::CenterOf(*widget));
            std::string path;
            for (const Engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent())
                path = t->gameObject().name() + "/" + path;
            ADD_FAILURE() << nameOrPath << " cannot be tapped; on top: " << (path.empty() ? "nothing" : path);
            return false;
        }
        return Tap(*widget);
    }
    static std::string ToastText() {
        const Engine::Text* text = Kelvaran::Core::UIManager::Instance().toastText.Get();
        return text ? text->text : std::string();
    }
};

}  // namespace Scenario
