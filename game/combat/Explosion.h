#pragma once

#include "engine/Component.h"

namespace Kelvaran::Core {

// A pooled explosion effect. Pools hand explosions out in turn and never switch them off, so
// hiding one means hiding what it draws.
class Explosion : public Engine::Component {
public:
    // Hides the explosion; its object stays on for the next hand-out.
    void Destroy();
};

}  // namespace Kelvaran::Core
