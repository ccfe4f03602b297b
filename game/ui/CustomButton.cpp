/*
 * Turns pointer events into taps and holds, and tints the picture to match. Pointer down starts a
 * routine that waits for the threshold and then calls OnPressed each frame; pointer up, pointer
 * exit or a loss of interactable ends it. isPressed_ marks a press in progress and isDeepPressed_
 * one past the threshold.
 */
#include "game/ui/CustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventTrigger.h"
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

namespace {
Engine::Color Multiply(Engine::Color a, Engine::Color b) { return Engine::Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }
}  // namespace

CustomButton::CustomButton() : disabledColor(COLOR_PRESET::ColorPresetDarkGray) { Initialization(); }

void CustomButton::OnCreate() {
    Engine::EventTrigger* trigger = gameObject().GetComponent<Engine::EventTrigger>();
    if (!trigger) trigger = &gameObject().AddComponent<Engine::EventTrigger>();
    trigger->pointerDown.AddListener([this] { OnPointerDownAction(); });
    trigger->pointerUp.AddListener([this] { OnPointerUpAction(); });
    trigger->pointerExit.AddListener([this] { OnPointerExitAction(); });
}

void CustomButton::Initialization() {
    // The tints are cached, so this must run again after a colour changes. They are products: an
    // original red of 0.5 with a pressed red of 0.78 gives 0.39.
    pressedTint_ = Multiply(originalColor, pressedColor);
    disabledTint_ = Multiply(originalColor, disabledColor);
}

void CustomButton::Tint(Engine::Color color) {
    if (Engine::Image* image = targetGraphicImage.Get()) image->color = color;
}

void CustomButton::RestoreTint() { Tint(interactable ? originalColor : disabledTint_); }

void CustomButton::CallPressed() {
    // An owner that set no action gets no call (rather than a crash).
    if (OnPressed) OnPressed();
}

void CustomButton::CallPointerUp() {
    if (OnPointerUp) OnPointerUp();
}

void CustomButton::SetInteractable(bool value) {
    // A held button keeps its pressed tint; when value is false, the routine sees it at the end of
    // a frame and paints the disabled tint.
    if (isDeepPressed_)
        Tint(pressedTint_);
    else
        Tint(value ? originalColor : disabledTint_);
    interactable = value;
}

void CustomButton::OnPointerDownAction() {
    if (!interactable) return;
    isPressed_ = true;
    Tint(pressedTint_);
    StartPressingRoutine();
}

void CustomButton::OnPointerUpAction() {
    if (!isPressed_) return;
    StopPressingRoutine();
    // A deep press has had its calls from the routine, so only a shorter one counts as a tap.
    if (!isDeepPressed_) CallPressed();
    isPressed_ = isDeepPressed_ = false;
    RestoreTint();
    CallPointerUp();
}

void CustomButton::OnPointerExitAction() {
    if (!isPressed_) return;
    StopPressingRoutine();
    bool wasDeep = isDeepPressed_;
    isPressed_ = isDeepPressed_ = false;
    // Sliding off before the threshold cancels the tap: neither action is called.
    if (wasDeep) CallPointerUp();
    RestoreTint();
}

void CustomButton::ResetButton() {
    StopPressingRoutine();
    isPressed_ = isDeepPressed_ = false;
}

void CustomButton::StopPressingRoutine() {
    if (pressRoutine_) StopRoutine(pressRoutine_);
    pressRoutine_ = 0;
}

void CustomButton::StartPressingRoutine() {
    StopPressingRoutine();
    pressRoutine_ = StartRoutine(PressingRoutine());
}

Engine::Routine CustomButton::PressingRoutine() {
    co_await Engine::WaitForSecondsRealtime(deepPressThreshold);
    isDeepPressed_ = true;
    // Exactly one call a frame, each at the frame's end (the frame the threshold passes included).
    while (true) {
        co_await Engine::EndOfFrame();
        // Checked before each call, so when OnPressed itself makes the button unusable, that call
        // is the last.
        if (!interactable) break;
        CallPressed();
    }
    Tint(disabledTint_);
    isPressed_ = isDeepPressed_ = false;
    // The routine is ending by itself, so its id is dropped and not stopped later.
    pressRoutine_ = 0;
    CallPointerUp();
}

}  // namespace Kelvaran::Core
