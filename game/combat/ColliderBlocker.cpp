/*
 * Keeps a character's body circle and its blocking circle from colliding with each other and
 * switches both together.
 */
#include "game/combat/ColliderBlocker.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace Kelvaran::Core {

// Needs both circles assigned beforehand; with either missing it does nothing.
void ColliderBlocker::StartColliderBlocker() {
    if (characterCollider && blockerCollider)
        Engine::PhysicsWorld::Current().IgnoreCollision(*characterCollider, *blockerCollider, true);
}

void ColliderBlocker::ColliderEnabled(bool value) {
    if (characterCollider) characterCollider->setEnabled(value);
    if (blockerCollider) blockerCollider->setEnabled(value);
}

}  // namespace Kelvaran::Core
