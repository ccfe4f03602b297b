#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
};

// What a widget does with the pointer. The event system finds the handler by walking up
// from the topmost graphic under the pointer.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Down and up on the same handler.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    // The pointer moved while pressed on this handler.
    virtual void OnDrag(const PointerEventData&) {}
    // True for a widget that follows the finger itself (a slider, a joystick): a drag that starts on
    // it stays on it instead of scrolling the list around it.
    virtual bool FollowsDrag() const { return false; }
};

}  // namespace Engine
