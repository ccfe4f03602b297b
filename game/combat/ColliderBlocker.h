#pragma once

#include "engine/core/Component.h"

namespace Engine {
class CircleCollider2D;
}

namespace Kelvaran::Core {

// A blocking circle beside a character's body circle, for authored hooks (animation events): the
// two never collide with each other, and they are switched on and off together.
class ColliderBlocker : public Engine::Component {
public:
    Engine::CircleCollider2D* characterCollider = nullptr;
    Engine::CircleCollider2D* blockerCollider = nullptr;

    void StartColliderBlocker();
    void ColliderEnabled(bool value);
};

}  // namespace Kelvaran::Core
