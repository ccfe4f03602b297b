#pragma once

#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UiEngineTests {

// A box placed by its lower-left corner in its parent, in canvas points.
inline Engine::GameObject& PlaceBox(Engine::Runtime& runtime, const std::string& name, Engine::Transform& parent, Engine::Rect r) {
    Engine::GameObject& o = runtime.activeScene().CreateGameObject(name, &parent);
    Engine::RectTransform& rt = Engine::RectTransform::Of(o);
    rt.anchorMin = rt.anchorMax = rt.pivot = Engine::Vector2{0, 0};
    rt.anchoredPosition = {r.x, r.y};
    rt.sizeDelta = {r.width, r.height};
    return o;
}

// A drawn button there whose taps count into *counter.
inline Engine::Button& PlaceButton(Engine::Runtime& runtime, const std::string& name, Engine::Transform& parent, Engine::Rect r,
                                   int* counter) {
    Engine::GameObject& o = PlaceBox(runtime, name, parent, r);
    o.AddComponent<Engine::Image>().spriteName = "Button";
    Engine::Button& b = o.AddComponent<Engine::Button>();
    b.onClick.AddListener([counter] { ++*counter; });
    return b;
}

}  // namespace UiEngineTests
