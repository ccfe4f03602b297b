/*
 * Holds an on/off state and keeps the graphic's active flag in step with it; taps go through
 * setIsOn, so they notify just as code does.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace Engine {

void Toggle::setIsOn(bool value) {
    if (isOn_ == value) return;
    isOn_ = value;
    // Runs before the event, so listeners find the graphic already up to date.
    Show();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    Show();
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    Show();
}

void Toggle::Show() {
    if (GameObject* shown = graphic.Get()) shown->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) setIsOn(!isOn_);
}

}  // namespace Engine
