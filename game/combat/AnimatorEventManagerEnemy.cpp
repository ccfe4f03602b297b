/*
 * Extends the plain relay with the events of enemy clips. OnCreate registers the names, and each
 * handler passes the call to one of four collaborators: the character with its health and
 * controller, the brain, the strike's impact object or the body's damage collider. Any of these
 * may be absent, and the event then does nothing for that part, which lets a dummy without a brain
 * play the same clips. Most effects are switches that stay as set until another event flips them,
 * so clips have to use the on and off names in pairs.
 */
#include "game/combat/AnimatorEventManagerEnemy.h"
#include "game/combat/CombatLayers.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/combat/ImpactOnTouch.h"
#include "game/combat/KelvaranAIBrainEnemy.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterController.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"

namespace Kelvaran::Core {

namespace {

// The name is hashed once, at the first call, and the value reused afterwards.
int32_t CastingHash() {
    static const int32_t hash = Engine::Animator::StringToHash("Casting");
    return hash;
}

}  // namespace

void AnimatorEventManagerEnemy::OnCreate() {
    // The base call registers the shared sound, shake and scale events; without it an enemy's
    // clips would lose them.
    AnimatorEventManager::OnCreate();
    // The template's character takes precedence, and the search up the hierarchy is just the
    // fallback for one left unset.
    if (!kelvaranCharacter) kelvaranCharacter = gameObject().GetComponentInParent<KelvaranCharacter>();
    using Event = Engine::AnimationEvent;
    RegisterAnimationEvent("MeleeImpactOn", [this](const Event&) { MeleeImpactOn(); });
    RegisterAnimationEvent("MeleeImpactOff", [this](const Event&) { MeleeImpactOff(); });
    RegisterAnimationEvent("SetMeleeColliderVertical", [this](const Event&) { SetMeleeColliderVertical(); });
    RegisterAnimationEvent("SetMeleeColliderHorizontal", [this](const Event&) { SetMeleeColliderHorizontal(); });
    RegisterAnimationEvent("StopAndFaceToPlayer", [this](const Event&) { StopAndFaceToPlayer(); });
    // Clip events carry no bool here, so each switch gets an enable and a disable name that share
    // one method.
    RegisterAnimationEvent("EnableBottomShadow", [this](const Event&) { EnableBottomShadow(true); });
    RegisterAnimationEvent("DisableBottomShadow", [this](const Event&) { EnableBottomShadow(false); });
    RegisterAnimationEvent("EnableIgnoreDamage", [this](const Event&) { EnableIgnoreDamage(true); });
    RegisterAnimationEvent("DisableIgnoreDamage", [this](const Event&) { EnableIgnoreDamage(false); });
    RegisterAnimationEvent("EnableDodgeAll", [this](const Event&) { EnableDodgeAll(true); });
    RegisterAnimationEvent("DisableDodgeAll", [this](const Event&) { EnableDodgeAll(false); });
    RegisterAnimationEvent("ExitCasting", [this](const Event&) { ExitCasting(); });
    RegisterAnimationEvent("InstantMoveToPlayer", [this](const Event&) { InstantMoveToPlayer(); });
    // The clip's float argument is handed to the brain unchanged.
    RegisterAnimationEvent("ForceFollowToPlayer", [this](const Event& e) {
        if (aiBrainEnemy) aiBrainEnemy->ForceFollowPlayer(e.floatArg());
    });
    // The rest go to the brain as they are; a dummy has none.
    auto toBrain = [this](void (KelvaranAIBrainEnemy::*operation)()) {
        return [this, operation](const Event&) {
            if (aiBrainEnemy) (aiBrainEnemy->*operation)();
        };
    };
    RegisterAnimationEvent("StopForceFollowPlayer", toBrain(&KelvaranAIBrainEnemy::StopForceFollowPlayer));
    RegisterAnimationEvent("FaceToPlayer", toBrain(&KelvaranAIBrainEnemy::FaceToPlayer));
    RegisterAnimationEvent("CastingToPlayer", toBrain(&KelvaranAIBrainEnemy::CastingToPlayer));
    RegisterAnimationEvent("FaceAndCastingToPlayer", toBrain(&KelvaranAIBrainEnemy::FaceAndCastingToPlayer));
    RegisterAnimationEvent("CastingToCurrentDirection", toBrain(&KelvaranAIBrainEnemy::CastingToCurrentDirection));
    RegisterAnimationEvent("StopCharacterMove", toBrain(&KelvaranAIBrainEnemy::StopCharacterMove));
    RegisterAnimationEvent("EnableDamageCollider", [this](const Event&) { EnableDamageCollider(true); });
    RegisterAnimationEvent("DisableDamageCollider", [this](const Event&) { EnableDamageCollider(false); });
    RegisterAnimationEvent("SetLayerToEnemyWithCollision", [this](const Event&) { SetLayerToEnemyWithCollision(); });
    RegisterAnimationEvent("ResetColliderLayer", [this](const Event&) { ResetColliderLayer(); });
}

void AnimatorEventManagerEnemy::MeleeImpactOn() {
    // Opens the strike's hit window, which lasts until a MeleeImpactOff event closes it.
    if (meleeImpactOnTouch) meleeImpactOnTouch->EnableImpact(true);
}

void AnimatorEventManagerEnemy::MeleeImpactOff() {
    if (meleeImpactOnTouch) meleeImpactOnTouch->EnableImpact(false);
}

void AnimatorEventManagerEnemy::SetMeleeColliderVertical() {
    // True selects the vertical collider and false, in the method below, the horizontal one.
    if (meleeImpactOnTouch) meleeImpactOnTouch->SetImpactCollider(true);
}

void AnimatorEventManagerEnemy::SetMeleeColliderHorizontal() {
    if (meleeImpactOnTouch) meleeImpactOnTouch->SetImpactCollider(false);
}

void AnimatorEventManagerEnemy::StopAndFaceToPlayer() {
    // One event does both steps: the walk is halted, then the brain turns the character.
    if (!aiBrainEnemy) return;
    aiBrainEnemy->StopCharacterMove();
    aiBrainEnemy->FaceToPlayer();
}

void AnimatorEventManagerEnemy::EnableBottomShadow(bool value) {
    // Both the character and its bottom sprite are optional, so a figure without a shadow ignores
    // the event.
    if (kelvaranCharacter && kelvaranCharacter->characterBottomSpriteRenderer)
        kelvaranCharacter->characterBottomSpriteRenderer->setEnabled(value);
}

void AnimatorEventManagerEnemy::EnableIgnoreDamage(bool value) {
    // Health is fetched through the character at each event rather than stored, and a missing
    // character or health makes this a no-op.
    if (KelvaranCharacterHealth* health = kelvaranCharacter ? kelvaranCharacter->characterHealth() : nullptr)
        health->SetIgnoreDamage(value);
}

void AnimatorEventManagerEnemy::EnableDodgeAll(bool value) {
    if (KelvaranCharacterHealth* health = kelvaranCharacter ? kelvaranCharacter->characterHealth() : nullptr)
        health->SetDodgeAll(value);
}

void AnimatorEventManagerEnemy::ExitCasting() {
    // Clearing the animator's Casting flag needs no brain, so it also works on a dummy; resuming
    // the walk is the brain's part.
    if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>()) animator->SetBool(CastingHash(), false);
    if (aiBrainEnemy) aiBrainEnemy->ResumeCharacterMove();
}

void AnimatorEventManagerEnemy::InstantMoveToPlayer() {
    const KelvaranCharacter* player = KelvaranPlayerManager::CurrentLeader();
    KelvaranCharacterController* controller = kelvaranCharacter ? kelvaranCharacter->characterController() : nullptr;
    // Uses the leader's position at the moment of the event, so a leader who moves afterwards is
    // not followed. Without a leader or a controller the enemy stays where it is.
    if (player && controller) controller->InstantMove(player->transform().position());
}

void AnimatorEventManagerEnemy::EnableDamageCollider(bool value) {
    // Separate from the melee impact above: this switches the contact damage of the body, not the
    // strike.
    if (damageCollider) damageCollider->setEnabled(value);
}

void AnimatorEventManagerEnemy::SetLayerToEnemyWithCollision() {
    // The layer is changed on the character's object, which need not be the one carrying this
    // relay.
    if (kelvaranCharacter)
        kelvaranCharacter->gameObject().setLayer(CombatLayers::EnemyWithCollision());
}

void AnimatorEventManagerEnemy::ResetColliderLayer() {
    // Sets the fixed enemy layer rather than restoring a remembered one, so calling it without an
    // earlier switch, or twice, gives the same result.
    if (kelvaranCharacter) kelvaranCharacter->gameObject().setLayer(CombatLayers::Enemy());
}

}  // namespace Kelvaran::Core
