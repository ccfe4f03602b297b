#pragma once

#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponDetailIndex.h"
#include "game/tools/DataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/ui/EffectRotatingLines.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class SoulWeaponInventoryPopup;
class SoulWeaponSelectionPopup;

// The weapon just kept from a soul-fire summon, with buttons to close, to go to the inventory or
// to summon again (shown while soul fire is held).
class SoulWeaponSummonResultPopup : public KelvaranPopup, public Wrenfold::Tools::WFEventListener<DataEvent> {
public:
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OnWFEvent;
    using KelvaranPopup::OpenPopup;

    // Neighbours the window reaches; set by the scene's gear wiring.
    struct Services {
        SoulWeaponInventoryPopup* inventoryPopup = nullptr;
        SoulWeaponSelectionPopup* selectionPopup = nullptr;
        std::function<void(std::string_view key)> showErrorToast;

        template <class F>
        void VisitLinks(F&& f) const {
            f("inventoryPopup", inventoryPopup);
            f("selectionPopup", selectionPopup);
            f("showErrorToast", showErrorToast);
        }
    };
    Services services;

    Engine::Handle<SoulWeaponDetailIndex> soulWeaponIndex;
    Engine::Handle<EffectRotatingLines> effectRotatingLines;
    Engine::Handle<Engine::GameObject> summonButtonSoulFireCountObj;
    Engine::Handle<Engine::Text> summonButtonSoulFireCountText;
    Engine::Handle<Engine::GameObject> summonButtonObj;
    Engine::Handle<Engine::TweenAnimation> summonButtonAnim;

    static SoulWeaponSummonResultPopup& Build(Engine::Transform& parent);

    void OpenPopup(bool playSound, bool playAnim) override;
    void ClosePopup(bool playSound) override;
    void OnDestroy() override;
    // Soul fire arriving while the summon button is hidden brings it back.
    void OnWFEvent(const DataEvent& dataEvent) override;

    virtual void OpenSummonResultPopup(const SoulWeapon& soulWeapon, bool playSound, bool playAnim);
    virtual void UpdateUI();
    virtual void OnClickSummonResultCloseButton();
    virtual void OnClickSummonResultInventoryButton();
    virtual void OnClickSummonResultSummonButton();

private:
    void StopListening();
    bool _listening = false;
};

}  // namespace Kelvaran::Core
