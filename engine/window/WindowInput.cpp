#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Engine {

namespace {

// Canvas points a press may wander before it becomes a drag of the scroll view under it.
constexpr float kDragThreshold = 12.0f;
constexpr float kWheelStep = 90.0f;
// Where the finger is said to go once a drag took over, so the pressed widget lets go without a tap.
constexpr Vector2 kOffCanvas{-100000.0f, -100000.0f};

InputField* FocusedField(Runtime& runtime) {
    for (InputField* field : runtime.FindObjectsOfType<InputField>(false))
        if (field->isFocused()) return field;
    return nullptr;
}

}  // namespace

ScrollRect* WindowInput::ScrollViewAt(Vector2 at) {
    EventSystem& events = EventSystem::Current();
    GameObject* top = events.Raycast(at);
    if (!top || dynamic_cast<Slider*>(events.HandlerAt(at))) return nullptr;
    for (Transform* t = &top->transform(); t; t = t->parent())
        if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) return scroll;
    return nullptr;
}

void WindowInput::Scroll(ScrollRect& scroll, Vector2 delta) {
    if (!scroll.content) return;
    const RectTransform* port = scroll.viewport ? scroll.viewport : scroll.gameObject().GetComponent<RectTransform>();
    if (!port) return;
    const Rect content = scroll.content->rect(), view = port->rect();
    if (scroll.vertical && content.height > view.height) {
        const float hidden = content.height - view.height;
        const float y = std::clamp(scroll.content->anchoredPosition.y + delta.y, 0.0f, hidden);
        scroll.setVerticalNormalizedPosition(1.0f - y / hidden);
    }
    if (scroll.horizontal && content.width > view.width) {
        const float hidden = content.width - view.width;
        const float x = std::clamp(scroll.content->anchoredPosition.x + delta.x, -hidden, 0.0f);
        scroll.setHorizontalNormalizedPosition(-x / hidden);
    }
}

void WindowInput::Press(Vector2 at) {
    held_ = true;
    scrolled_ = false;
    pressedAt_ = last_ = at;
    dragging_ = Handle<ScrollRect>(ScrollViewAt(at));
    EventSystem::Current().QueuePointerDown(at);
}

void WindowInput::Move(Vector2 at) {
    if (!held_) {
        last_ = at;
        return;
    }
    ScrollRect* scroll = dragging_.Get();
    if (scroll && !scrolled_ && Vector2::Distance(at, pressedAt_) > kDragThreshold) {
        scrolled_ = true;
        EventSystem::Current().QueuePointerMove(kOffCanvas);
    }
    if (scroll && scrolled_) {
        Scroll(*scroll, at - last_);
    } else {
        EventSystem::Current().QueuePointerMove(at);
    }
    last_ = at;
}

void WindowInput::Release(Vector2 at) {
    if (!held_) return;
    held_ = false;
    EventSystem::Current().QueuePointerUp(scrolled_ ? kOffCanvas : at);
    dragging_.Reset();
    scrolled_ = false;
}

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
            if (ScrollRect* scroll = ScrollViewAt(last_))
                Scroll(*scroll, Vector2{static_cast<float>(event.wheel.x), static_cast<float>(-event.wheel.y)} * kWheelStep);
            return true;
        case SDL_TEXTINPUT:
            if (InputField* field = FocusedField(runtime)) field->Type(event.text.text);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const SDL_Keycode key = event.key.keysym.sym;
            if (down && key == SDLK_BACKSPACE) {
                if (InputField* field = FocusedField(runtime)) field->Backspace();
                return true;
            }
            if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER))
                if (InputField* field = FocusedField(runtime)) field->DeactivateInputField();
            if (event.key.repeat) return true;
            KeyCode code;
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
