#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SpriteRenderer.h"

namespace Kelvaran::Core {

// One floor tile of the battlefield's 3 x 3 grid.
class KelvaranGround : public Engine::Component {
public:
    void OnCreate() override;

    Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
};

}  // namespace Kelvaran::Core
