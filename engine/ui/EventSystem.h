#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class GameObject;
class ScrollRect;

// Delivers the queued pointer and key input at the start of each frame: it keeps the frame's
// input state for Input, and routes the pointer to widgets by hit test. The topmost graphic
// under the pointer is found by canvas sorting order, then by drawing order (later siblings
// on top); inactive objects, disabled canvases, canvas groups that do not block raycasts and
// what lies outside its clip area (the screen, masks, viewports) let taps through. A press
// that moves past the drag threshold on a scroll view becomes a drag of that view: the widget
// pressed lets go without a click (a slider or joystick keeps its own drags).
class EventSystem : public Component {
public:
    // Canvas points a press may wander before it becomes a drag of the scroll view under it.
    static constexpr float kDragThreshold = 12.0f;

    static EventSystem& Current();

    // Input from the device or a test, delivered at the start of the next frame in order.
    void QueuePointerDown(Vector2 position);
    void QueuePointerMove(Vector2 position);
    void QueuePointerUp(Vector2 position);
    void QueueTap(Vector2 position);  // down and up in the same frame
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    void QueueKeyPress(KeyCode key);  // down this frame, up at the next
    // The mouse wheel over a point, in steps (y > 0 toward the top of a list).
    void QueueScroll(Vector2 position, Vector2 steps);

    // Every graphic under the point that a tap may land on, topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 position) const;
    GameObject* Raycast(Vector2 position) const;
    // The widget that would take a tap at the point (nullptr: none, or it is covered).
    Component* HandlerAt(Vector2 position) const;
    static Component* HandlerOf(GameObject& object);
    // The nearest active scroll view at or above the object, or nullptr.
    static ScrollRect* ScrollViewAbove(GameObject& object);
    // The scroll view a drag from the point would move (nullptr: none, or the widget there keeps
    // its drags).
    ScrollRect* ScrollViewAt(Vector2 position) const;

    // The frame's state, read through Input.
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    Vector2 pointerPosition() const { return pointerPosition_; }
    bool keyDown(KeyCode k) const { return keys_[Index(k)].down; }
    bool keyHeld(KeyCode k) const { return keys_[Index(k)].held; }
    bool keyUp(KeyCode k) const { return keys_[Index(k)].up; }
    Component* pressedWidget() const { return pressed_.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    // The scroll view a drag from a press on the topmost object there would move.
    static ScrollRect* DragTargetOf(GameObject& top);
    struct Event {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp, Scroll } kind;
        Vector2 position;
        KeyCode key = KeyCode::Escape;
        Vector2 steps;
    };
    struct KeyState {
        bool down = false, held = false, up = false, releaseNextFrame = false;
    };
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    void Deliver();
    void Apply(const Event& e);
    PointerHandler* PressedHandler() const;
    // Hands the press over to the scroll view under it once the finger has moved far enough.
    void BeginDragIfMoved(Vector2 position);

    std::vector<Event> queue_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vector2 pointerPosition_;
    Vector2 pressPosition_;
    std::array<KeyState, 3> keys_{};
    Handle<Component> pressed_;
    bool pressedInside_ = false;
    Handle<ScrollRect> dragCandidate_;  // the scroll view under the press, until the drag begins
    Handle<ScrollRect> dragging_;
    int systemId_ = 0;
};

}  // namespace Engine
