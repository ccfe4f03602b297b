#pragma once

#include <functional>

#include "engine/core/Vector2.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// The small button in a panel's corner that closes it: a cross on its own picture, the same in
// every language, named "CloseButton".
class PopupCloseButton {
public:
    static Engine::Button& Build(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset,
                                 std::function<void()> onClick);
};

}  // namespace Kelvaran::Core
