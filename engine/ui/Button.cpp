/*
 * Turns pointer input into press, hold, release and click events, with pressed_ linking a press to
 * what follows.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"

namespace Engine {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    pressedAt_ = Time::unscaledTime();
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Release follows only an accepted press, even if the button has stopped being interactable
    // since.
    if (!pressed_) return;
    pressed_ = false;
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
    // Fires even when Click was ignored.
    onTapped.Invoke();
}

void Button::Update() {
    if (pressed_ && IsInteractable()) onHold.Invoke(static_cast<float>(Time::unscaledTime() - pressedAt_));
}

// Drops the press without onRelease; a later pointer up stays silent.
void Button::OnDisable() { pressed_ = false; }

}  // namespace Engine
