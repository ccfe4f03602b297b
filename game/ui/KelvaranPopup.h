#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenAnimation.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/ui/IStackableUI.h"
#include "game/ui/LocalizedLabelSet.h"

namespace Kelvaran::Core {

// Base of every popup: it opens with its tweens and a sound, closes at once with a sound, stands
// on the UI stack while open, and closes silently when the game asks every popup to close. The
// popup is open exactly while popupObj is active in the hierarchy; the component itself stays
// active so that it keeps listening.
class KelvaranPopup : public Engine::Component,
                      public IStackableUI,
                      public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr int OPEN_SOUND = 17;
    static constexpr int CLOSE_SOUND = 18;
    static constexpr int CONFIRM_SOUND = 19;

    Engine::Handle<Engine::GameObject> popupObj;
    std::vector<Engine::Handle<Engine::TweenAnimation>> openAnims;

    void OnWFEvent(const GeneralEvent& generalEvent) override;
    virtual void OpenPopupWithNoSound();
    virtual void ClosePopupWithNoSound();
    virtual void OpenPopup();
    virtual void OpenPopup(bool playSound, bool playAnim);
    virtual void ClosePopup();
    virtual void ClosePopup(bool playSound);
    virtual void PlayOpenSound();
    virtual void PlayCloseSound();
    void OnCreate() override;
    void PushToUIStack() override;
    void OnPopUIStack() override;
    // The panel of the frame (BuildFrame), when the popup has one.
    const Engine::RectTransform* contentPanel() const override;

    bool isOpen() const;

    // The popup's fixed texts, filled again when the language changes.
    LocalizedLabelSet labels;

protected:
    // The shared layout: popupObj (hidden) with a full-screen dimmed backdrop "Dimming" and a
    // centred "Panel" of the given size whose pop-in tween is the open animation. Returns the panel.
    Engine::Transform& BuildFrame(Engine::Vector2 panelSize);
    Engine::GameObject* dimmingObject() const;
    // A panel of the popup's own laid over it: a cover `name` that dims the whole popup behind it,
    // holding a centred framed "Panel" of the given size. The cover is what is shown and hidden
    // (the panel's parent, built hidden). Returns the panel.
    Engine::Transform& BuildInnerPanel(const std::string& name, Engine::Vector2 panelSize);
    // An opening popup lies over the popups opened before it (it becomes the last of its siblings),
    // so a confirmation asked from a screen built later than it is still in reach.
    void BringToFront();
};

}  // namespace Kelvaran::Core
