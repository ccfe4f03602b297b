/*
 * Implements the open and close cycle shared by popups and builds their common frame. The
 * OpenPopup and ClosePopup variants funnel into the overloads that take flags, and those change
 * the state: they switch popupObj on or off and keep the UI stack in step with it. BuildFrame has
 * to run before a popup can open, because it creates popupObj and the pop-in tween that opening
 * replays. Events reach the component while popupObj is hidden, so labels are refreshed in closed
 * popups too.
 */
#include "game/ui/KelvaranPopup.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/tools/EventRegister.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// What shows of the screens behind a popup or an inner panel.
constexpr Engine::Color kDimming{0, 0, 0, 0.75f};
}  // namespace

// A subclass that overrides this has to call it as well, or the popup misses both the close-all
// request and the language change.
void KelvaranPopup::OnCreate() { Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this); }

void KelvaranPopup::OnWFEvent(const GeneralEvent& generalEvent) {
    // The broadcast also reaches closed popups; ClosePopup returns early for those, so their place
    // on the stack is not touched.
    if (generalEvent.generalEventType == GeneralEventType::CloseAllPopup) ClosePopupWithNoSound();
    if (generalEvent.generalEventType == GeneralEventType::LanguageChanged) labels.Refresh();
}

bool KelvaranPopup::isOpen() const {
    Engine::GameObject* obj = popupObj.Get();
    return obj && obj->activeInHierarchy();
}

void KelvaranPopup::OpenPopupWithNoSound() { OpenPopup(false, true); }
void KelvaranPopup::ClosePopupWithNoSound() { ClosePopup(false); }
void KelvaranPopup::OpenPopup() { OpenPopup(true, true); }
void KelvaranPopup::ClosePopup() { ClosePopup(true); }

void KelvaranPopup::BringToFront() { transform().SetAsLastSibling(); }

void KelvaranPopup::OpenPopup(bool playSound, bool playAnim) {
    Engine::GameObject* obj = popupObj.Get();
    // Without a frame, or when already open, nothing happens: no second push to the stack, no
    // replayed tween and no sound.
    if (!obj || obj->activeInHierarchy()) return;
    BringToFront();
    obj->SetActive(true);
    PushToUIStack();
    for (auto& anim : openAnims) {
        Engine::TweenAnimation* a = anim.Get();
        if (!a) continue;
        // Complete puts the tween at its end state, so a popup opened without animation is not
        // left at 80 % size and transparent.
        if (playAnim)
            a->Restart();
        else
            a->Complete();
    }
    if (playSound) PlayOpenSound();
}

void KelvaranPopup::ClosePopup(bool playSound) {
    Engine::GameObject* obj = popupObj.Get();
    if (!obj || !obj->activeInHierarchy()) return;
    // Hidden before it leaves the stack, so a nested ClosePopup would stop at the check above
    // instead of running twice.
    obj->SetActive(false);
    UIManager::Instance().RemoveFromUIStack(*this);
    if (playSound) PlayCloseSound();
}

void KelvaranPopup::PlayOpenSound() { KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND); }
void KelvaranPopup::PlayCloseSound() { KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND); }

void KelvaranPopup::PushToUIStack() { UIManager::Instance().PushToUIStack(*this); }
// Closing from the stack goes through the virtual ClosePopup, so a subclass's override runs and
// the close sound plays.
void KelvaranPopup::OnPopUIStack() { ClosePopup(); }

const Engine::RectTransform* KelvaranPopup::contentPanel() const {
    Engine::GameObject* obj = popupObj.Get();
    // The name must match the one BuildFrame gives the panel.
    Engine::Transform* panel = obj ? obj->transform().Find("Panel") : nullptr;
    return panel ? panel->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
}

Engine::GameObject* KelvaranPopup::dimmingObject() const {
    Engine::GameObject* obj = popupObj.Get();
    if (!obj) return nullptr;
    Engine::Transform* dim = obj->transform().Find("Dimming");
    return dim ? &dim->gameObject() : nullptr;
}

Engine::Transform& KelvaranPopup::BuildInnerPanel(const std::string& name, Engine::Vector2 panelSize) {
    using Engine::UIFactory;
    // Needs BuildFrame to have run: popupObj is dereferenced here without a check.
    Engine::GameObject& cover = UIFactory::Stretched(popupObj.Get()->transform(), name);
    UIFactory::AddImage(cover, "Dimming", kDimming);
    Engine::GameObject& panel = UIFactory::Box(cover.transform(), "Panel", {0.5f, 0.5f}, panelSize);
    UIFactory::AddImage(panel, "PopupFrame");
    cover.SetActive(false);
    return panel.transform();
}

Engine::Transform& KelvaranPopup::BuildFrame(Engine::Vector2 panelSize) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Stretched(transform(), "PopupObj");
    // Hidden before it becomes popupObj, so isOpen() is false until the first OpenPopup.
    root.SetActive(false);
    popupObj = &root;
    Engine::GameObject& dimming = UIFactory::Stretched(root.transform(), "Dimming");
    UIFactory::AddImage(dimming, "Dimming", kDimming);
    Engine::GameObject& panel = UIFactory::Box(root.transform(), "Panel", {0.5f, 0.5f}, panelSize);
    UIFactory::AddImage(panel, "PopupFrame");
    Engine::CanvasGroup& group = panel.AddComponent<Engine::CanvasGroup>();

    // Pop-in: the panel swells from 80 % with a slight overshoot while it fades in, in real time
    // so popups open alike while the game is paused.
    auto scale = Engine::Tweens::Scale(panel.transform(), 1.0f, 0.2f);
    scale->From(Engine::Vector2{0.8f, 0.8f});
    scale->SetEase(Engine::Ease::OutBack);
    auto fade = Engine::Tweens::Fade(group, 1.0f, 0.15f);
    fade->From(0.0f);
    auto open = Engine::Tweens::NewSequence();
    // Both tweens start together: the fade ends after 0.15 s and the scale after 0.2 s, which is
    // the length of the whole opening.
    open->Append(scale).Join(fade);
    open->SetUpdate(true);
    auto& anim = panel.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(open);
    openAnims.push_back(&anim);
    return panel.transform();
}

}  // namespace Kelvaran::Core
