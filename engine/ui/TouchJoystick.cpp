/*
 * Turns a finger's offset from the base's centre into two axes within the unit circle. Press
 * records where the base rests and may move it under the finger, Drag sets the axes and the knob,
 * and Release zeroes the axes and puts the base back. Points arrive in canvas space, and offsets
 * are divided by CanvasScale before they reach an anchoredPosition.
 */
#include "engine/ui/TouchJoystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
Vector2 ClampLength(Vector2 v, float length) {
    float m = v.Magnitude();
    return m > length && m > 0.0f ? v * (length / m) : v;
}
}  // namespace

float TouchJoystick::GetAxis(int index) const {
    if (index == 0) return axes_.x;
    if (index == 1) return axes_.y;
    return 0.0f;
}

void TouchJoystick::ResetAnchoredPosition() {
    restPosition_ = {};
    if (RectTransform* base = baseRect.Get()) base->anchoredPosition = {};
}

float TouchJoystick::CanvasScale() const {
    const RectTransform* base = baseRect.Get();
    if (!base) return 1.0f;
    float local = base->rect().width, world = base->WorldRect().width;
    // Scale 1 stands in for a box without width, since MoveBase and SetKnob divide by the result.
    return local > 0.0f && world > 0.0f ? world / local : 1.0f;
}

Vector2 TouchJoystick::BaseCenter() const {
    const RectTransform* base = baseRect.Get();
    return base ? base->WorldRect().center() : Vector2{};
}

void TouchJoystick::MoveBase(Vector2 canvasDelta) {
    if (RectTransform* base = baseRect.Get()) base->anchoredPosition += canvasDelta / CanvasScale();
}

void TouchJoystick::SetKnob(Vector2 canvasOffset) {
    if (RectTransform* stick = stickRect.Get()) stick->anchoredPosition = canvasOffset / CanvasScale();
}

void TouchJoystick::ShowBase(bool shown) {
    if (RectTransform* base = baseRect.Get()) base->gameObject().SetActive(shown);
}

void TouchJoystick::Press(Vector2 point) {
    // Must be saved before MoveBase changes it, because Release puts the base back here.
    if (RectTransform* base = baseRect.Get()) restPosition_ = base->anchoredPosition;
    pressed_ = true;
    if (hideWhileReleased) ShowBase(true);
    if (moveToTouchPosition) MoveBase(point - BaseCenter());
    // Measures from the base's new place, so a base moved under the finger starts with its axes at
    // zero.
    Drag(point);
}

void TouchJoystick::Drag(Vector2 point) {
    if (!pressed_) return;
    // Keeps the division below defined when the radius is zero or negative.
    const float reach = std::max(radius, 1e-3f);
    Vector2 offset = point - BaseCenter();
    if (followTouchPosition && offset.Magnitude() > reach) {
        // The base moves only by the part beyond its reach: with radius 50 and a finger 80 to the
        // right, it shifts by 30 and the finger ends at the rim. The offset is then measured again
        // from the new centre.
        MoveBase(offset - ClampLength(offset, reach));
        offset = point - BaseCenter();
    }
    offset = ClampLength(offset, reach);
    axes_ = ClampLength(offset / reach, 1.0f);
    SetKnob(offset);
}

void TouchJoystick::Release() {
    pressed_ = false;
    axes_ = {};
    SetKnob({});
    if (RectTransform* base = baseRect.Get()) base->anchoredPosition = restPosition_;
    if (hideWhileReleased) ShowBase(false);
}

void TouchJoystick::InjectPress(Vector2 point) { OnPointerDown({point, point}); }
void TouchJoystick::InjectDrag(Vector2 point) { OnDrag({point, point}); }
void TouchJoystick::InjectRelease() {
    // With no point given, the base's centre is reported; it is read before the release moves the
    // base back to rest.
    Vector2 at = BaseCenter();
    OnPointerUp({at, at});
}

void TouchJoystick::SetAxes(Vector2 value) { axes_ = ClampLength(value, 1.0f); }

// Unlike Press and Release, this leaves the base and the knob where they are and fires no event.
void TouchJoystick::SetPressed(bool value) {
    pressed_ = value;
    if (!value) axes_ = {};
}

void TouchJoystick::OnPointerDown(const PointerEventData& data) {
    Press(data.position);
    onPointerDown.Invoke(data);
}

void TouchJoystick::OnPointerUp(const PointerEventData& data) {
    // Without a press there is nothing to undo, and Release would put the base at a rest position
    // saved earlier; the event fires either way.
    if (pressed_) Release();
    onPointerUp.Invoke(data);
}

void TouchJoystick::OnPointerEnter(const PointerEventData& data) { onPointerEnter.Invoke(data); }
void TouchJoystick::OnPointerExit(const PointerEventData& data) { onPointerExit.Invoke(data); }
void TouchJoystick::OnDrag(const PointerEventData& data) { Drag(data.position); }

// A hidden joystick lets go, so no axis sticks while it cannot be touched.
void TouchJoystick::OnDisable() {
    if (pressed_) Release();
}

}  // namespace Engine
