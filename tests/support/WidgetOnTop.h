#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"

namespace TestSupport {

// What a finger on the widget's centre would reach, with its parents: why a tap was refused.
inline std::string TopAt(Engine::GameObject& widget) {
    if (!widget.activeInHierarchy()) return "(it is hidden)";
    Engine::GameObject* top = Engine::EventSystem::Current().Raycast(Engine::UIDriver::CenterOf(widget));
    std::string path;
    for (Engine::Transform* t = top ? &top->transform() : nullptr; t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return top ? path : "(nothing)";
}

}  // namespace TestSupport
