#pragma once

#include <functional>
#include <string>

#include "engine/core/Vector2.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// A button whose own picture says what it does (a cross, a gate, a trophy), with no label.
class IconButton {
public:
    static Engine::Button& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor, Engine::Vector2 size,
                                 Engine::Vector2 offset, const std::string& picture, std::function<void()> onClick);
};

}  // namespace Kelvaran::Core
