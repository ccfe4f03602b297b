#pragma once

#include "engine/core/Vector2.h"
#include "engine/window/CanvasView.h"

union SDL_Event;

namespace Engine {

class Runtime;

// Turns the window's events into the game's input: the left mouse button is the finger (press,
// hold, drag and release reach the event system as a touch does, which scrolls a list dragged
// on), the wheel scrolls the list under the pointer, typed text goes to the focused input field,
// Escape is the back key, losing or regaining the focus is the focus moment. Everything is queued
// for the next frame.
class WindowInput {
public:
    // False when the event asks to close the window.
    bool Take(const SDL_Event& event, Runtime& runtime, const CanvasView& view);

private:
    void Press(Vector2 at);
    void Move(Vector2 at);
    void Release(Vector2 at);

    bool held_ = false;
    Vector2 last_;
};

}  // namespace Engine
