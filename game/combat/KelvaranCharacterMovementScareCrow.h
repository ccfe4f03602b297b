#pragma once

#include "game/combat/KelvaranCharacterMovementEnemy.h"

namespace Kelvaran::Core {

// A training dummy stands its ground: it cannot dash, so nothing knocks it back.
class KelvaranCharacterMovementScareCrow : public KelvaranCharacterMovementEnemy {
public:
    void Dash(Engine::Vector2, float, float, float, float, float, bool) override {}
};

}  // namespace Kelvaran::Core
