#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/window/CanvasView.h"

union SDL_Event;

namespace Engine {

class Runtime;
class ScrollRect;

// Turns the window's events into the game's input: the left mouse button is the finger (press,
// hold, drag and release reach the hit test as taps do), the wheel and a drag that starts on a
// scroll view scroll it, typed text goes to the focused input field, Escape is the back key,
// losing or regaining the focus is the focus moment. Everything is queued for the next frame.
class WindowInput {
public:
    // False when the event asks to close the window.
    bool Take(const SDL_Event& event, Runtime& runtime, const CanvasView& view);

private:
    void Press(Vector2 at);
    void Move(Vector2 at);
    void Release(Vector2 at);
    void Scroll(ScrollRect& scroll, Vector2 canvasDelta);
    static ScrollRect* ScrollViewAt(Vector2 at);

    bool held_ = false;
    Vector2 pressedAt_;
    Vector2 last_;
    Handle<ScrollRect> dragging_;  // the scroll view a drag moves; the press no longer counts as a tap
    bool scrolled_ = false;
};

}  // namespace Engine
