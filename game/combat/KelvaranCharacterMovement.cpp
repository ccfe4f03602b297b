/*
 * Turns move and dash requests into velocities on the character's controller and flags on its
 * animator. MoveCharacter sets the velocity once per call, while Dash starts a routine that
 * rewrites it on every physics step. isDashing keeps MoveCharacter from overwriting a dash,
 * including its wind-up and its recovery. The flag and velocity helpers accept a character without
 * an animator or controller and then do nothing.
 */
#include "game/combat/KelvaranCharacterMovement.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterController.h"
#include "game/combat/KelvaranCharacterStatManager.h"

namespace Kelvaran::Core {

int32_t KelvaranCharacterMovement::RunHash() {
    // The name is hashed on the first call only; later calls reuse the stored number.
    static const int32_t hash = Engine::Animator::StringToHash("Run");
    return hash;
}

int32_t KelvaranCharacterMovement::DashHash() {
    static const int32_t hash = Engine::Animator::StringToHash("Dash");
    return hash;
}

void KelvaranCharacterMovement::SetAbilityEnabled(bool value) {
    KelvaranCharacterAbility::SetAbilityEnabled(value);
    if (value) return;
    SetRun(false);
    SetVelocity(Engine::Vector2::Zero());
    StopDash();
}

void KelvaranCharacterMovement::InitAbility() {
    isDashing = false;
    lastDir = {0.0f, 1.0f};
    StopAllRoutines();
    dashRoutine = 0;
}

void KelvaranCharacterMovement::ForceMoveCharacter(Engine::Vector2 /*dir*/, float /*moveSpeed*/) {}

void KelvaranCharacterMovement::MoveCharacter(Engine::Vector2 moveDir) {
    if (isDashing || !abilityEnabled || !character) return;
    if (moveDir.x == 0.0f && moveDir.y == 0.0f) {
        SetRun(false);
        SetVelocity(Engine::Vector2::Zero());
        return;
    }
    // Set only by a real move, so after a stop it still holds the last heading.
    lastDir = moveDir;
    SetRun(true);
    const KelvaranCharacterStatManager* stats = character->characterStatManager();
    const float speed = stats ? static_cast<float>(stats->moveSpeed()) * static_cast<float>(stats->moveSpeedMultiplier())
                              : 0.0f;
    SetVelocity(speed == 0.0f ? Engine::Vector2::Zero() : moveDir * speed);
    TurnTowards(moveDir);
}

void KelvaranCharacterMovement::Dash(Engine::Vector2 dashDir, float dashInitSpeed, float dashTime, float acc,
                                     float crouchingTime, float afterDelay, bool isDashAnimation) {
    // A new dash replaces the running one. This happens before the activity check, so on an
    // inactive object the old dash ends and no new one starts.
    StopDash();
    if (!gameObject().activeInHierarchy()) return;
    dashRoutine = StartRoutine(
        DashRoutine(dashDir, dashInitSpeed, dashTime, acc, crouchingTime, afterDelay, isDashAnimation));
}

// Stops every routine of this component, so another routine started on it would end here too. The
// velocity is left as it is, which is why SetAbilityEnabled zeroes it separately.
void KelvaranCharacterMovement::StopDash() {
    StopAllRoutines();
    dashRoutine = 0;
    isDashing = false;
}

void KelvaranCharacterMovement::SetRun(bool value) {
    if (Engine::Animator* animator = character ? character->animator() : nullptr) {
        if (animator->HasParameter(RunHash())) animator->SetBool(RunHash(), value);
    }
}

void KelvaranCharacterMovement::SetDashFlag(bool value) {
    if (Engine::Animator* animator = character ? character->animator() : nullptr) {
        if (animator->HasParameter(DashHash())) animator->SetBool(DashHash(), value);
    }
}

void KelvaranCharacterMovement::SetVelocity(Engine::Vector2 velocity) {
    if (KelvaranCharacterController* controller = character ? character->characterController() : nullptr)
        controller->SetVelocity(velocity);
}

void KelvaranCharacterMovement::TurnTowards(Engine::Vector2 moveDir) {
    // Uses character without a test, so callers must have checked it.
    const FacingDirection facing = character->facingDirection();
    if (facing == FacingDirection::Right && moveDir.x < 0.0f) character->Face(FacingDirection::Left);
    else if (facing == FacingDirection::Left && moveDir.x > 0.0f) character->Face(FacingDirection::Right);
}

Engine::Routine KelvaranCharacterMovement::DashRoutine(Engine::Vector2 dashDir, float dashInitSpeed, float dashTime,
                                                       float acc, float crouchingTime, float afterDelay,
                                                       bool isDashAnimation) {
    // Leaves before isDashing is set, so a dash without speed never blocks normal moves.
    if (dashInitSpeed <= 0.0f) co_return;
    isDashing = true;
    if (isDashAnimation) SetDashFlag(true);
    // isDashing is already true here, so the character stands still during the wind-up even if a
    // move is requested.
    if (crouchingTime > 0.0f) {
        SetVelocity(Engine::Vector2::Zero());
        co_await Engine::WaitForSeconds(crouchingTime);
    }
    SetVelocity(dashDir * dashInitSpeed);
    float elapsed = 0.0f;
    float speed = dashInitSpeed;
    while (elapsed < dashTime) {
        // Leaving early has to reset the same state as the normal end, or the character would stay
        // locked out of moving.
        if (!abilityEnabled) {
            if (isDashAnimation) SetDashFlag(false);
            isDashing = false;
            dashRoutine = 0;
            co_return;
        }
        co_await Engine::WaitForFixedUpdate();
        const float step = Engine::Time::fixedDeltaTime();
        elapsed += step;
        // Each step takes off the share t of the speed: with a step of 0.02 and acc 5, t is 0.1
        // and a speed of 10 becomes 9, then 8.1. The upper limit of 1 makes a very large acc stop
        // the body instead of reversing it.
        const float t = std::clamp(step * acc, 0.0f, 1.0f);
        speed = speed + (0.0f - speed) * t;
        SetVelocity(dashDir * speed);
    }
    if (isDashAnimation) SetDashFlag(false);
    SetVelocity(Engine::Vector2::Zero());
    // The body already rests, but isDashing stays true until the delay is over, so the character
    // cannot walk yet.
    if (afterDelay > 0.0f) co_await Engine::WaitForSeconds(afterDelay);
    isDashing = false;
}

}  // namespace Kelvaran::Core
