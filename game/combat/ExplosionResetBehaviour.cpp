/*
 * Switches off the animator and the sprite renderer beside it on entering a state, using only the
 * animator passed in, so one instance can serve many explosions.
 */
#include "game/combat/ExplosionResetBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"

namespace Kelvaran::Core {

void ExplosionResetBehaviour::OnStateEnter(Engine::Animator& animator) {
    animator.setEnabled(false);
    if (auto* renderer = animator.gameObject().GetComponent<Engine::SpriteRenderer>()) renderer->setEnabled(false);
}

}  // namespace Kelvaran::Core
