#include "game/combat/KelvaranCharacterMovementPlayer.h"

#include <cmath>

#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranInputManager.h"
#include "game/holdings/KelvaranSpecManager.h"

namespace Kelvaran::Core {

void KelvaranCharacterMovementPlayer::FixedUpdate() {
    if (!inputManager) return;
    const Engine::Vector2 axes{inputManager->xAxis, inputManager->yAxis};
    const float length = axes.Magnitude();
    MoveCharacter(length > 0.00001f ? axes / length : Engine::Vector2::Zero());
}

void KelvaranCharacterMovementPlayer::SetPlayerRun(bool value) {
    if (character) character->SetAnimatorBool(RunHash(), value);
    SetRun(value);
}

void KelvaranCharacterMovementPlayer::MoveCharacter(Engine::Vector2 moveDir) {
    if (isDashing || !abilityEnabled || !character) return;
    if (moveDir.x == 0.0f && moveDir.y == 0.0f) {
        SetPlayerRun(false);
        SetVelocity(Engine::Vector2::Zero());
        return;
    }
    lastDir = moveDir;
    SetPlayerRun(true);
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    const KelvaranCharacterStatManager* stats = character->characterStatManager();
    const float ownSpeed = stats ? static_cast<float>(stats->moveSpeed()) : 0.0f;
    const float ownMultiplier = stats ? static_cast<float>(stats->moveSpeedMultiplier()) : 0.0f;
    const float speed = (static_cast<float>(hub.moveSpeed()) + ownSpeed) * static_cast<float>(hub.moveSpeedMultiplier()) *
                        ownMultiplier;
    currentSpeed = speed;
    SetVelocity(speed == 0.0f ? Engine::Vector2::Zero() : moveDir * speed);
    TurnTowards(moveDir);
}

void KelvaranCharacterMovementPlayer::ForceMoveCharacter(Engine::Vector2 dir, float moveSpeed) {
    if (!character) return;
    if (dir.x == 0.0f && dir.y == 0.0f) {
        SetPlayerRun(false);
        SetVelocity(Engine::Vector2::Zero());
        return;
    }
    lastDir = dir;
    SetPlayerRun(true);
    SetVelocity(moveSpeed == 0.0f ? Engine::Vector2::Zero() : dir * moveSpeed);
    currentSpeed = moveSpeed;
    TurnTowards(dir);
}

}  // namespace Kelvaran::Core
