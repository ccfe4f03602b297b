/*
 * Passes velocity and position changes to the rigid body, which is looked up through the character
 * on every call and not cached here. Without a body, setting the velocity does nothing and reading
 * it gives zero.
 */
#include "game/combat/KelvaranCharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/KelvaranCharacter.h"

namespace Kelvaran::Core {

void KelvaranCharacterController::OnCreate() { Initialization(); }

void KelvaranCharacterController::Initialization() { character = gameObject().GetComponent<KelvaranCharacter>(); }

void KelvaranCharacterController::SetVelocity(Engine::Vector2 speed) {
    if (Engine::Rigidbody2D* body = character ? character->rigidBody() : nullptr) body->setVelocity(speed);
}

void KelvaranCharacterController::InstantMove(Engine::Vector2 dest) {
    if (Engine::Rigidbody2D* body = character ? character->rigidBody() : nullptr) body->setPosition(dest);
    // Written as well as the body's position, so both agree at once and a character without a body
    // still moves.
    transform().setPosition(dest);
    transform().localRotation = 0.0f;
}

Engine::Vector2 KelvaranCharacterController::velocity() const {
    const Engine::Rigidbody2D* body = character ? character->rigidBody() : nullptr;
    return body ? body->velocity() : Engine::Vector2::Zero();
}

}  // namespace Kelvaran::Core
