#include "engine/ui/UIDriver.h"

#include <sstream>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
GameObject* FindByName(GameObject& root, const std::string& name) {
    for (Transform* child : root.transform().children()) {
        GameObject& c = child->gameObject();
        if (c.name() == name && !c.IsBeingDestroyed()) return &c;
        if (GameObject* deeper = FindByName(c, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

GameObject* UIDriver::Find(GameObject& root, const std::string& nameOrPath) {
    if (nameOrPath.find('/') == std::string::npos) return FindByName(root, nameOrPath);
    std::stringstream parts(nameOrPath);
    std::string part;
    GameObject* at = &root;
    while (std::getline(parts, part, '/')) {
        Transform* next = at->transform().Find(part);
        if (!next) return nullptr;
        at = &next->gameObject();
    }
    return at;
}

GameObject& UIDriver::Require(GameObject& root, const std::string& nameOrPath) {
    if (GameObject* found = Find(root, nameOrPath)) return *found;
    throw std::runtime_error("no widget '" + nameOrPath + "' under '" + root.name() + "'");
}

Vector2 UIDriver::CenterOf(GameObject& widget) { return RectTransform::Of(widget).WorldRect().center(); }

bool UIDriver::IsTappable(GameObject& widget) {
    if (!widget.activeInHierarchy()) return false;
    Component* handler = EventSystem::HandlerOf(widget);
    EventSystem& events = EventSystem::Current();
    GameObject* top = events.Raycast(CenterOf(widget));
    if (!top) return false;
    if (top == &widget || top->transform().IsChildOf(widget.transform())) return true;
    return handler && EventSystem::HandlerOf(*top) == handler;
}

bool UIDriver::Tap(GameObject& widget) {
    if (!IsTappable(widget)) return false;
    EventSystem::Current().QueueTap(CenterOf(widget));
    return true;
}

bool UIDriver::Tap(GameObject& root, const std::string& nameOrPath) { return Tap(Require(root, nameOrPath)); }

void UIDriver::TapAt(Vector2 point) { EventSystem::Current().QueueTap(point); }

bool UIDriver::Press(GameObject& widget) {
    if (!IsTappable(widget)) return false;
    EventSystem::Current().QueuePointerDown(CenterOf(widget));
    return true;
}

void UIDriver::Release(GameObject& widget) { EventSystem::Current().QueuePointerUp(CenterOf(widget)); }

void UIDriver::SlideOff() {
    // Far outside any canvas.
    EventSystem::Current().QueuePointerMove(Vector2{-100000.0f, -100000.0f});
}

void UIDriver::MoveTo(Vector2 point) { EventSystem::Current().QueuePointerMove(point); }

bool UIDriver::Type(GameObject& field, const std::string& text) {
    InputField* input = field.GetComponent<InputField>();
    if (!input || !input->isFocused()) return false;
    input->Type(text);
    return true;
}

void UIDriver::PressKey(KeyCode key) { EventSystem::Current().QueueKeyPress(key); }

}  // namespace Engine
