#pragma once

#include "game/combat/KelvaranCharacterMovement.h"

namespace Kelvaran::Core {

// The leader's movement: every physics step it moves along its input holder's axes, at the hub's
// speed plus its own, times both multipliers; the run flag goes through the character so body and
// wing follow it. Forced moves (the stop when abilities switch, the boss-away run) ignore dashes and
// the ability switch. The followers read the speed of the last move.
class KelvaranCharacterMovementPlayer : public KelvaranCharacterMovement {
public:
    float currentSpeed = 0.0f;

    void FixedUpdate() override;
    void ForceMoveCharacter(Engine::Vector2 dir, float moveSpeed) override;
    void MoveCharacter(Engine::Vector2 moveDir) override;

private:
    void SetPlayerRun(bool value);
};

}  // namespace Kelvaran::Core
