#pragma once

#include "game/combat/KelvaranCharacterMovement.h"

namespace Kelvaran::Core {

// An enemy's or a boss's movement: the base behaviour, driven by the enemy brain.
class KelvaranCharacterMovementEnemy : public KelvaranCharacterMovement {};

}  // namespace Kelvaran::Core
