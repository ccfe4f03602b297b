#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/combat/KelvaranCharacterAbility.h"

namespace Kelvaran::Core {

// Moves a character through its rigid body: steady moves at the character's speed and dashes that
// slow down step by step. Brains and knock-backs call it; enemies and dummies use it as it is.
class KelvaranCharacterMovement : public KelvaranCharacterAbility {
public:
    static int32_t RunHash();
    static int32_t DashHash();

    bool isDashing = false;
    Engine::Vector2 lastDir{0.0f, 1.0f};

    // Off also stops the run, the velocity and any dash.
    void SetAbilityEnabled(bool value) override;
    void InitAbility() override;

    // Does nothing here; the player's movement moves at the given speed.
    virtual void ForceMoveCharacter(Engine::Vector2 dir, float moveSpeed);
    virtual void SetLastDir(Engine::Vector2 newDir) { lastDir = newDir; }
    // A unit direction (or zero to stop); ignored while dashing or switched off.
    virtual void MoveCharacter(Engine::Vector2 moveDir);
    virtual void Dash(Engine::Vector2 dashDir, float dashInitSpeed, float dashTime, float acc, float crouchingTime,
                      float afterDelay, bool isDashAnimation);
    virtual void StopDash();

protected:
    void SetRun(bool value);
    void SetDashFlag(bool value);
    void SetVelocity(Engine::Vector2 velocity);
    // Turns the character when the move goes against its facing; a move straight up or down never turns.
    void TurnTowards(Engine::Vector2 moveDir);
    Engine::Routine DashRoutine(Engine::Vector2 dashDir, float dashInitSpeed, float dashTime, float acc,
                                float crouchingTime, float afterDelay, bool isDashAnimation);

    Engine::RoutineId dashRoutine = 0;
};

}  // namespace Kelvaran::Core
