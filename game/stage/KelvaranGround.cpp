/*
 * Looks up the tile's sprite renderer once, when the tile is created.
 */
#include "game/stage/KelvaranGround.h"

#include "engine/core/GameObject.h"

namespace Kelvaran::Core {

void KelvaranGround::OnCreate() { spriteRenderer = gameObject().GetComponent<Engine::SpriteRenderer>(); }

}  // namespace Kelvaran::Core
