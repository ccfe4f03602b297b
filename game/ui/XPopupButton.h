#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/common/XPopupType.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"

namespace Kelvaran::Core {

class KelvaranPopup;

// A footer button: it opens and closes one of the five main popups (growth, property, character,
// mission, shop), gated by the count of finished basic tutorials. At most one main popup is open:
// opening one raises XPopupOpened and the other buttons close theirs, and a switch between main
// popups is instant and keeps the battle camera off. Closing a main popup always goes through its
// button, also when the popup's back key or other code closes it.
class XPopupButton : public Engine::Component, public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr const char* CLOSE_ICON = "x-close-red";
    static constexpr float CHARACTER_OPEN_SCALE = 0.7f;

    // The main popups, shared by the five buttons; the popup registry connects them. An absent one
    // is skipped.
    struct Services {
        // Opens the main popup of the type, with its open animation when playAnim is set (the growth,
        // property, character and shop popups' OpenPopup(!playAnim); the mission popup's
        // OpenPopup(true, playAnim, true)).
        std::function<void(XPopupType type, bool playAnim)> openPopup;
        // The main popup of the type, which closes through the popup base.
        std::function<KelvaranPopup*(XPopupType type)> popup;
        // The battle camera, off behind the growth, property and character popups.
        std::function<void()> invokeDisableMainCamera;  // CameraManager.InvokeDisableMainCamera
        std::function<void()> enableMainCamera;         // CameraManager.EnableMainCamera
        // Closing the property popup folds the skill dock's unfolded view, while one is unfolded.
        std::function<void()> exitSkillDockUnfoldedView;  // KelvaranSkillDockManager.ExitUnfoldedView

        template <class F>
        void VisitLinks(F&& f) const {
            f("openPopup", openPopup);
            f("popup", popup);
            f("invokeDisableMainCamera", invokeDisableMainCamera);
            f("enableMainCamera", enableMainCamera);
            f("exitSkillDockUnfoldedView", exitSkillDockUnfoldedView);
        }
    };
    static inline Services services;

    // True while any main popup is open.
    static inline bool xPopupOpened = false;

    Engine::Handle<Engine::TweenAnimation> repeatAnim;
    XPopupType xPopupType = XPopupType::Growth;
    Engine::Handle<Engine::Image> targetImage;
    std::string originalSprite;
    bool isOpened = false;
    bool forceNoAnim = false;

    void OnWFEvent(const GeneralEvent& generalEvent) override;
    virtual void SetForceNoAnim(bool value);
    virtual void UpdateOriginalSprite(const std::string& sprite);
    void OnCreate() override;
    virtual void OnClickButton();
    virtual void OpenPopup();
    void ClosePopup(bool isNoSound) { ClosePopup(false, isNoSound); }
    // isOpenClose: closed because another main popup opens, so the camera stays off.
    virtual void ClosePopup(bool isOpenClose, bool isNoSound);

    // The finished basic tutorials reach the type's gate (XPOPUP_OPEN_TUTORIAL).
    static bool IsOpenable(XPopupType type);
    // The scene's button of the type, for the main popups that close through it.
    static XPopupButton* Find(XPopupType type);
    // Opens the main popup of the type as a tap on its button does, unless it is open already (its
    // lock still applies); the button, or nothing when the scene has none.
    static XPopupButton* OpenThroughFooter(XPopupType type);
    // The back key on a main popup: it closes through its footer button (with the close sound), so
    // the button does not go on reading open; a popup opened without its button closes by itself.
    static void CloseFromBackKey(XPopupType type, KelvaranPopup& popup);

    // The button with its icon, its repeat tween and its lock cover, under `parent`.
    static XPopupButton& Build(Engine::Transform& parent, XPopupType type, const std::string& iconSprite);

private:
    // The button Find last found for each type: a scene walk per tap is the cost of a frame. It
    // holds until that button is destroyed, since one footer lives at a time.
    static inline std::array<Engine::Handle<XPopupButton>, kXPopupTypeNames.size()> found_;
};

}  // namespace Kelvaran::Core
