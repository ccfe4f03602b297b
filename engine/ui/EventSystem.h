#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

class GameObject;

// Delivers the queued pointer and key input at the start of each frame: it keeps the frame's
// input state for Input, and routes the pointer to widgets by hit test. The topmost graphic
// under the pointer is found by canvas sorting order, then by drawing order (later siblings
// on top); inactive objects, disabled canvases and canvas groups that do not block raycasts
// let taps through.
class EventSystem : public Component {
public:
    static EventSystem& Current();

    // Input from the device or a test, delivered at the start of the next frame in order.
    void QueuePointerDown(Vector2 position);
    void QueuePointerMove(Vector2 position);
    void QueuePointerUp(Vector2 position);
    void QueueTap(Vector2 position);  // down and up in the same frame
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    void QueueKeyPress(KeyCode key);  // down this frame, up at the next

    // Every graphic under the point that a tap may land on, topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 position) const;
    GameObject* Raycast(Vector2 position) const;
    // The widget that would take a tap at the point (nullptr: none, or it is covered).
    Component* HandlerAt(Vector2 position) const;
    static Component* HandlerOf(GameObject& object);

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
    struct Event {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        Vector2 position;
        KeyCode key = KeyCode::Escape;
    };
    struct KeyState {
        bool down = false, held = false, up = false, releaseNextFrame = false;
    };
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    void Deliver();
    void Apply(const Event& e);
    PointerHandler* PressedHandler() const;

    std::vector<Event> queue_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vector2 pointerPosition_;
    Vector2 pressPosition_;
    std::array<KeyState, 3> keys_{};
    Handle<Component> pressed_;
    bool pressedInside_ = false;
    int systemId_ = 0;
};

}  // namespace Engine
