#pragma once

#include "game/combat/AnimatorEventManager.h"

namespace Engine {
class Collider2D;
}

namespace Kelvaran::Core {

class ImpactOnTouch;
class KelvaranAIBrainEnemy;
class KelvaranCharacter;

// The relay on an enemy's (or dummy's) model: its clips switch the strike capsule, the damage and
// dodge states, the shadow, the contact damage and the body's layer, and drive the brain's facing,
// casting and following.
class AnimatorEventManagerEnemy : public AnimatorEventManager {
public:
    // Set by the object's template.
    KelvaranCharacter* kelvaranCharacter = nullptr;
    KelvaranAIBrainEnemy* aiBrainEnemy = nullptr;  // none on a dummy
    Engine::Collider2D* damageCollider = nullptr;  // the body's contact-damage capsule
    ImpactOnTouch* meleeImpactOnTouch = nullptr;

    void OnCreate() override;

    void MeleeImpactOn();
    // Off, and the targets hit so far may be hit again at the next strike.
    void MeleeImpactOff();
    void SetMeleeColliderVertical();
    void SetMeleeColliderHorizontal();
    void StopAndFaceToPlayer();
    void EnableBottomShadow(bool value);
    void EnableIgnoreDamage(bool value);
    void EnableDodgeAll(bool value);
    // Ends the cast or strike the brain waits for, and lets the character walk again.
    void ExitCasting();
    void InstantMoveToPlayer();
    void EnableDamageCollider(bool value);
    void SetLayerToEnemyWithCollision();
    void ResetColliderLayer();
};

}  // namespace Kelvaran::Core
