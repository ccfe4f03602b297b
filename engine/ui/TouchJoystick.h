#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/UIEvent.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class RectTransform;

// An on-screen stick over a touch area. The component sits on the area (a UI object with a
// graphic that takes taps); `baseRect` is the joystick's base inside it and `stickRect` the knob
// inside the base. Two axes: 0 horizontal, 1 vertical, each -1..1, the vector's length at most 1.
//
// moveToTouchPosition: a press moves the base to the finger (off: the base stays at its anchor).
// followTouchPosition: a finger dragged beyond the radius pulls the base along.
// hideWhileReleased: the base (and its knob) is shown only while a finger is down, so a resting
// joystick draws nothing over what lies under it.
// On release the axes return to 0 and the base to where it rested before the press.
class TouchJoystick : public Component, public PointerHandler {
public:
    Handle<RectTransform> baseRect;
    Handle<RectTransform> stickRect;
    float radius = 100.0f;  // the knob's travel, in canvas points
    bool moveToTouchPosition = true;
    bool followTouchPosition = true;
    bool hideWhileReleased = false;

    // The area's pointer events, passed on for other listeners of the same area.
    UIEvent<const PointerEventData&> onPointerDown;
    UIEvent<const PointerEventData&> onPointerUp;
    UIEvent<const PointerEventData&> onPointerEnter;
    UIEvent<const PointerEventData&> onPointerExit;

    float GetAxis(int index) const;
    Vector2 axes() const { return axes_; }
    bool isPressed() const { return pressed_; }

    // Puts the base back at the anchors (anchored position (0, 0)), also as its resting place.
    void ResetAnchoredPosition();

    // A finger in canvas points, through the same steps as the event system's touches.
    void InjectPress(Vector2 point);
    void InjectDrag(Vector2 point);
    void InjectRelease();
    // Raw state for headless runs: axes (clamped to length 1) and the pressed flag; releasing
    // zeroes the axes. No events are raised.
    void SetAxes(Vector2 value);
    void SetPressed(bool value);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    bool FollowsDrag() const override { return true; }
    void OnDisable() override;

private:
    void Press(Vector2 point);
    void Drag(Vector2 point);
    void Release();
    // Canvas points per unit of the base's anchored position.
    float CanvasScale() const;
    Vector2 BaseCenter() const;
    void MoveBase(Vector2 canvasDelta);
    void SetKnob(Vector2 canvasOffset);
    void ShowBase(bool shown);

    Vector2 axes_;
    bool pressed_ = false;
    Vector2 restPosition_;
};

}  // namespace Engine
