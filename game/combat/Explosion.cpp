#include "game/combat/Explosion.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace Kelvaran::Core {

void Explosion::Destroy() {
    if (auto* renderer = gameObject().GetComponent<Engine::SpriteRenderer>()) renderer->setEnabled(false);
}

}  // namespace Kelvaran::Core
