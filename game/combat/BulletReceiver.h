#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Kelvaran::Core {

// The mark bullets aim at on a character: a box that follows its body collider. Damage itself comes
// through the bullets' touch capsules; the receiver is switched off while the character is dead.
class BulletReceiver : public Engine::Component {
public:
    Engine::Vector2 hitboxOffset;
    Engine::Vector2 hitboxSize{1.0f, 1.0f};
};

}  // namespace Kelvaran::Core
