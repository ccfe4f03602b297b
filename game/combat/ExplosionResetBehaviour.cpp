#include "game/combat/ExplosionResetBehaviour.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace Kelvaran::Core {

void ExplosionResetBehaviour::OnStateEnter(Engine::Animator& animator) {
    animator.setEnabled(false);
    if (auto* renderer = animator.gameObject().GetComponent<Engine::SpriteRenderer>()) renderer->setEnabled(false);
}

}  // namespace Kelvaran::Core
