/*
 * Toggles the main popups from the footer and keeps the buttons in agreement through events. A tap
 * closes or opens according to isOpened; OpenPopup tests the gate, opens the popup through the
 * shared services, then raises XPopupOpened, on which another open button closes. The static
 * xPopupOpened tells an opening whether it is a switch, so it is read before that event and set
 * after it. Build activates the object last, because OnCreate copies the icon's sprite.
 */
#include "game/ui/XPopupButton.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/UILinks.h"
#include "game/ui/XPopupButtonLock.h"

namespace Kelvaran::Core {

namespace {
void SetIconScale(const Engine::Handle<Engine::Image>& icon, float scale) {
    if (Engine::Image* image = icon.Get()) image->transform().localScale = Engine::Vector2{scale, scale};
}
}  // namespace

bool XPopupButton::IsOpenable(XPopupType type) {
    const auto& count = UILinks::Current().basicTutorialCount;
    // With no counter linked the count is 0, so only a gate of 0 or less passes. The bound is
    // inclusive: for a gate of 3, a count of 2 refuses and 3 opens.
    const int32_t finished = count ? count() : 0;
    return finished >= Kelvaran::CORE_CONFIG::XPOPUP_OPEN_TUTORIAL[static_cast<size_t>(type)];
}

XPopupButton* XPopupButton::Find(XPopupType type) {
    Engine::Handle<XPopupButton>& found = found_.at(static_cast<size_t>(type));
    if (XPopupButton* button = found.Get(); button && button->xPopupType == type && !button->IsBeingDestroyed())
        return button;
    // One walk keeps the first button of every type not yet kept: the footer's are asked for one
    // after another as the scene is wired, and each walk is of the whole scene.
    for (XPopupButton* button : Engine::Runtime::Current().FindObjectsOfType<XPopupButton>(true)) {
        const auto slot = static_cast<size_t>(button->xPopupType);
        if (button->IsBeingDestroyed() || slot >= found_.size()) continue;
        Engine::Handle<XPopupButton>& kept = found_[slot];
        if (XPopupButton* other = kept.Get(); !other || other->xPopupType != button->xPopupType || other->IsBeingDestroyed())
            kept = button;
    }
    // When the walk met no replacement, the slot can still hold the button rejected above, so the
    // same tests run again before it is returned.
    XPopupButton* button = found.Get();
    return button && button->xPopupType == type && !button->IsBeingDestroyed() ? button : nullptr;
}

XPopupButton* XPopupButton::OpenThroughFooter(XPopupType type) {
    XPopupButton* button = Find(type);
    // OnClickButton toggles, so without the isOpened test this call would close a popup that is
    // already open. The button is returned even when the gate refused, so a caller must read
    // isOpened to know the outcome.
    if (button && !button->isOpened) button->OnClickButton();
    return button;
}

void XPopupButton::CloseFromBackKey(XPopupType type, KelvaranPopup& popup) {
    if (XPopupButton* button = Find(type); button && button->isOpened)
        button->ClosePopup(false);
    else
        popup.ClosePopup();
}

void XPopupButton::OnCreate() {
    // The buttons are made with every main popup closed.
    xPopupOpened = false;
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
    if (Engine::Image* icon = targetImage.Get()) originalSprite = icon->spriteName;
}

void XPopupButton::OnWFEvent(const GeneralEvent& generalEvent) {
    if (generalEvent.generalEventType == GeneralEventType::CloseAllPopup) {
        ClosePopup(false, true);
    } else if (generalEvent.generalEventType == GeneralEventType::XPopupOpened &&
               generalEvent.extraInfo != Wrenfold::Tools::EnumName(xPopupType)) {
        // The opening button has already made its camera request by the time it raises this event;
        // passing true keeps ClosePopup from switching the camera back on behind the new popup.
        ClosePopup(true, true);
    }
}

void XPopupButton::SetForceNoAnim(bool value) { forceNoAnim = value; }

void XPopupButton::UpdateOriginalSprite(const std::string& sprite) {
    originalSprite = sprite;
    // An open button shows the close icon, so the new sprite is only remembered here and
    // ClosePopup puts it on.
    if (isOpened) return;
    if (Engine::Image* icon = targetImage.Get()) icon->spriteName = sprite;
}

void XPopupButton::OnClickButton() {
    if (isOpened)
        ClosePopup(false, false);
    else
        OpenPopup();
}

void XPopupButton::OpenPopup() {
    if (!IsOpenable(xPopupType)) {
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "CANNOT_USE_YET"),
                                        ToastType::ERROR);
        return;
    }
    // Switching from another main popup is instant.
    const bool withoutAnimation = forceNoAnim || xPopupOpened;
    auto open = [this](bool playAnim) {
        if (services.openPopup) services.openPopup(xPopupType, playAnim);
    };
    auto disableCamera = [] {
        if (services.invokeDisableMainCamera) services.invokeDisableMainCamera();
    };
    // With Shop open and forceNoAnim false, withoutAnimation is true: Growth then opens instantly,
    // while Mission, which has its own condition, still animates.
    switch (xPopupType) {
        case XPopupType::Growth:
        case XPopupType::Property:
            open(!withoutAnimation);
            disableCamera();
            break;
        case XPopupType::Character:
            open(!withoutAnimation);
            SetIconScale(targetImage, CHARACTER_OPEN_SCALE);
            disableCamera();
            break;
        case XPopupType::Mission:
            // The mission popup animates unless both hold.
            open(!forceNoAnim || !xPopupOpened);
            break;
        case XPopupType::Shop:
            open(!withoutAnimation);
            break;
    }
    // The flag covers one opening; an attempt refused by the gate has returned earlier and leaves
    // it set.
    forceNoAnim = false;
    if (Engine::Image* icon = targetImage.Get()) {
        const auto& iconSprite = UILinks::Current().iconSprite;
        if (const std::optional<std::string> sprite = iconSprite ? iconSprite(CLOSE_ICON) : std::nullopt)
            icon->spriteName = *sprite;
        else
            KelvaranTools::LogError(std::string("XPopupButton: no icon \"") + CLOSE_ICON + "\"");
    }
    if (Engine::TweenAnimation* anim = repeatAnim.Get()) anim->Restart();

    // A button that closes on this event clears the shared xPopupOpened, so the flags are set only
    // afterwards; set earlier, the shared one could end up false with a popup open.
    GeneralEvent::Trigger(GeneralEventType::XPopupOpened, std::string(Wrenfold::Tools::EnumName(xPopupType)));
    isOpened = true;
    xPopupOpened = true;
}

void XPopupButton::ClosePopup(bool isOpenClose, bool isNoSound) {
    // Calls also reach closed buttons. Without this return, one of them would clear xPopupOpened
    // and could switch the camera on while another button's popup is open.
    if (!isOpened) return;
    if (Engine::TweenAnimation* anim = repeatAnim.Get()) {
        anim->Restart();
        anim->Pause();
    }
    if (KelvaranPopup* popup = services.popup ? services.popup(xPopupType) : nullptr) {
        if (isNoSound)
            popup->ClosePopupWithNoSound();
        else
            popup->ClosePopup();
    }
    if (xPopupType == XPopupType::Property && services.exitSkillDockUnfoldedView) services.exitSkillDockUnfoldedView();
    if (xPopupType == XPopupType::Character) SetIconScale(targetImage, 1.0f);
    if (Engine::Image* icon = targetImage.Get()) icon->spriteName = originalSprite;
    isOpened = false;
    xPopupOpened = false;
    if (!isOpenClose && services.enableMainCamera) services.enableMainCamera();
}

XPopupButton& XPopupButton::Build(Engine::Transform& parent, XPopupType type, const std::string& iconSprite) {
    using Engine::UIFactory;
    const std::string name = "XPopupButton_" + std::string(Wrenfold::Tools::EnumName(type));
    Engine::GameObject& object = UIFactory::Box(parent, name, {0.5f, 0.5f}, {200, 160});
    object.SetActive(false);  // the creation step reads the finished icon
    UIFactory::AddImage(object, "FooterButton");
    XPopupButton& button = object.AddComponent<XPopupButton>();
    button.xPopupType = type;
    object.AddComponent<Engine::Button>().onClick.AddListener([&button] { button.OnClickButton(); });

    Engine::GameObject& iconObj = UIFactory::Box(object.transform(), "Icon", {0.5f, 0.5f}, {120, 120});
    Engine::Image& icon = UIFactory::AddImage(iconObj, iconSprite, Engine::Color{1, 1, 1, 1}, false);
    button.targetImage = &icon;
    // While the popup is open the icon rocks gently.
    auto rock = Engine::Tweens::Rotate(iconObj.transform(), 8.0f, 0.4f);
    rock->SetLoops(-1, Engine::LoopType::Yoyo);
    auto& anim = iconObj.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(rock);
    button.repeatAnim = &anim;

    Engine::GameObject& cover = UIFactory::Stretched(object.transform(), "Locked");
    UIFactory::AddImage(cover, "FooterLocked", Engine::Color{0, 0, 0, 0.6f});
    // The lock sits on the button's object, not on the cover it switches, so hiding the cover does
    // not disable the lock. Its type and cover must be set before the activation below, since
    // OnEnable reads both through UpdateEnabled.
    XPopupButtonLock& lock = object.AddComponent<XPopupButtonLock>();
    lock.xPopupType = type;
    lock.lockedObj = &cover;
    cover.AddComponent<Engine::Button>().onClick.AddListener([&lock] { lock.OnClickLockedObj(); });

    object.SetActive(true);
    return button;
}

}  // namespace Kelvaran::Core
