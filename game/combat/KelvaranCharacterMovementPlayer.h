#pragma once

#include "game/combat/KelvaranCharacterMovement.h"

namespace Kelvaran::Core {

// The leader's movement: every physics step it moves along its input holder's axes, at the hub's
// speed plus its own, times both multipliers; the run flag goes through the character so body and
// wing follow it. Forced moves (the stop when abilities switch, the boss-away run) ignore dashes and
// the ability switch. The followers read the speed of the last move.
class KelvaranCharacterMovementPlayer : public KelvaranCharacterMovement {
public:
    static constexpr float kBossAwayDistance = 7.0f;
    static constexpr float kBossAwaySpeed = 12.0f;
    static constexpr float kFollowerArrivalDistance = 0.05f;
    // The followers' line-up gives up after this long, so the boss fight never waits for ever.
    static constexpr double kFollowerLineUpLimitSeconds = 3.0;

    float currentSpeed = 0.0f;

    void FixedUpdate() override;
    void ForceMoveCharacter(Engine::Vector2 dir, float moveSpeed) override;
    void MoveCharacter(Engine::Vector2 moveDir) override;

    // A boss enters: the leader runs to the circle 7 units around the field's centre (out from the
    // middle, or in from farther out), stops facing the centre, and the followers line up beyond
    // him, 1.2 and 2.4 farther out; then they follow again and the level's boss-away flag clears.
    // The level manager runs it (on itself) while every character is paused.
    Engine::Routine PlayerBossAwayRoutine();

private:
    void SetPlayerRun(bool value);
    void FaceCentre();
};

}  // namespace Kelvaran::Core
