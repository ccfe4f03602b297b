#pragma once

#include <string>
#include <vector>

#include "VeteranScenario.h"
#include "app/AdminCommand.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "game/frame/FlowManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/shop/UnlockPopup.h"
#include "game/ui/ConfirmPopup.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Scenario {

// The game in battle with the shop at hand: opening it, tapping through its windows as a finger
// would, and setting the store and the ads of the data folder as the operator's admin command does.
class ShopScenario : public VeteranScenario {
protected:
    static Kelvaran::Core::KelvaranPopupManager& Registry() { return Kelvaran::Core::KelvaranPopupManager::Instance(); }
    static Kelvaran::Core::ShopPopup& Shop() { return *Registry().shopPopup.Get(); }
    static Kelvaran::Core::SummonManager& Summons() { return Kelvaran::Core::SummonManager::Instance(); }
    static Kelvaran::Core::KelvaranPropertyManager& Holdings() { return Kelvaran::Core::KelvaranPropertyManager::Instance(); }

    // The shop opens as its footer button opens it (after its server-time fetch), once the
    // battle screen has faded in.
    void OpenShop() {
        ASSERT_TRUE(PlayUntil([] { return Kelvaran::Core::FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
        if (!Shop().isOpen()) TapOn(&Widget("XPopupButton_Shop"));
        ASSERT_TRUE(PlayUntil([] { return Shop().isOpen(); }, 5.0)) << "the shop did not open";
    }

    // A tap on a widget that must take it, once the windows opening over it have settled; a row of a
    // list is dragged into view first.
    void TapOn(Engine::GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        ConfirmRewards();
        PlayUntil([widget] { return Engine::UIDriver::IsTappable(*widget); }, 1.0);
        // A toast lying over it goes with a tap, as the player sends it away.
        Engine::GameObject* toast = Kelvaran::Core::UIManager::Instance().toastObj.Get();
        if (!Engine::UIDriver::IsTappable(*widget) && toast && toast->activeInHierarchy() && Tap(*toast))
            PlayUntil([widget] { return Engine::UIDriver::IsTappable(*widget); }, 1.0);
        ASSERT_TRUE(DragIntoView(*widget));
        ASSERT_TRUE(Tap(*widget));
    }
    void TapOn(Engine::Component* component) { TapOn(component ? &component->gameObject() : nullptr); }

    // Plays until the condition holds, confirming each new-item presentation on the way.
    bool PlayConfirmingUnlocks(const std::function<bool()>& condition, double maxSeconds) {
        return PlayUntil(
            [&] {
                Kelvaran::Core::UnlockPopup* unlock = Registry().unlockPopup.Get();
                Engine::GameObject* confirm = unlock ? unlock->confirmButtonObj.Get() : nullptr;
                if (confirm && confirm->activeInHierarchy() && Engine::UIDriver::IsTappable(*confirm))
                    Engine::UIDriver::Tap(*confirm);
                return condition();
            },
            maxSeconds);
    }

    // Plays the running summon batch to its end (the result screen's close button shows).
    void PlayBatchToItsEnd() {
        ASSERT_TRUE(PlayConfirmingUnlocks(
            [] {
                Engine::GameObject* close = Summons().closeButtonObj.Get();
                return !Summons().isBatchRunning() && close && close->activeInHierarchy();
            },
            30.0))
            << "the summon batch did not end";
    }

    void ConfirmThePopup() {
        Kelvaran::Core::ConfirmPopup* confirm = Registry().confirmPopup.Get();
        ASSERT_TRUE(PlayUntil([confirm] { return confirm->isOpen(); }, 3.0)) << "no confirmation was asked";
        TapOn(Engine::UIDriver::Find(confirm->gameObject(), "ConfirmButton"));
    }

    // `kelvaran admin --data <folder> ...`.
    void Admin(std::vector<std::string> action) {
        action.insert(action.begin(), {"--data", folder.string()});
        ASSERT_EQ(RunAdminCommand(action), 0);
    }

    static mpz_class Held(Kelvaran::Core::MonetaryType type) { return Holdings().GetMonetary(type); }
    static void Give(Kelvaran::Core::MonetaryType type, long amount) {
        Holdings().EarnMonetary(type, mpz_class(amount), Kelvaran::Core::ChangeSourceType::PurchaseReward);
    }
    static std::string ToastText() {
        const Engine::Text* text = Kelvaran::Core::UIManager::Instance().toastText.Get();
        return text ? text->text : std::string();
    }
};

}  // namespace Scenario
