#pragma once

#include "engine/core/Component.h"
#include "engine/core/UIEvent.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

// Hands the pointer events of its object to listeners, for behaviours that bind them by hand.
class EventTrigger : public Component, public PointerHandler {
public:
    UIEvent<> pointerDown, pointerUp, pointerClick, pointerEnter, pointerExit;

    void OnPointerDown(const PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { pointerUp.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { pointerClick.Invoke(); }
    void OnPointerEnter(const PointerEventData&) override { pointerEnter.Invoke(); }
    void OnPointerExit(const PointerEventData&) override { pointerExit.Invoke(); }
};

}  // namespace Engine
