/*
 * Translates SDL events into queued pointer, scroll and key events, focus notices for the runtime
 * and edits of the focused input field. Take sorts the events and turns mouse positions into
 * canvas points; Press, Move and Release share the held state and the last position, so that moves
 * are queued only during a press.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace Engine {

namespace {

InputField* FocusedField(Runtime& runtime) {
    // Searched anew for each event that needs it, so no pointer to a field is kept; the first
    // focused one wins.
    for (InputField* field : runtime.FindObjectsOfType<InputField>(false))
        if (field->isFocused()) return field;
    return nullptr;
}

}  // namespace

void WindowInput::Press(Vector2 at) {
    held_ = true;
    last_ = at;
    EventSystem::Current().QueuePointerDown(at);
}

void WindowInput::Move(Vector2 at) {
    // Kept up to date even with no button held, because a wheel event is queued at this position.
    last_ = at;
    if (held_) EventSystem::Current().QueuePointerMove(at);
}

void WindowInput::Release(Vector2 at) {
    // A release without a press taken here is dropped, so each queued pointer up follows a pointer
    // down.
    if (!held_) return;
    held_ = false;
    last_ = at;
    EventSystem::Current().QueuePointerUp(at);
}

// The view must be in the same units as the event's mouse positions. False is returned only for a
// quit or a window close.
bool WindowInput::Take(const SDL_Event& event, Runtime& runtime, const CanvasView& view) {
    auto canvasPoint = [&view](int x, int y) {
        return view.ToCanvas(Vector2{static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SendApplicationFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SendApplicationFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(canvasPoint(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            Move(canvasPoint(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Release(canvasPoint(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEWHEEL:
            EventSystem::Current().QueueScroll(last_, Vector2{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            return true;
        case SDL_TEXTINPUT:
            if (InputField* field = FocusedField(runtime)) field->Type(event.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const SDL_Keycode key = event.key.keysym.sym;
            // Handled before the repeat check below, so holding the key keeps deleting.
            if (down && key == SDLK_BACKSPACE) {
                if (InputField* field = FocusedField(runtime)) field->Backspace();
                return true;
            }
            // Ends the editing without returning, so the same press also goes on as a Return key
            // event.
            if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
                if (InputField* field = FocusedField(runtime)) field->DeactivateInputField();
            // Key repeats stop here: a held key queues one key down, not a stream of them.
            if (event.key.repeat) return true;
            KeyCode code;
            // The back key, such as Android's back button, acts as Escape.
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) code = KeyCode::Escape;
            else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) code = KeyCode::Return;
            else if (key == SDLK_SPACE) code = KeyCode::Space;
            else return true;
            if (down) EventSystem::Current().QueueKeyDown(code);
            else EventSystem::Current().QueueKeyUp(code);
            return true;
        }
        default:
            return true;
    }
}

}  // namespace Engine
