/*
 * Records the dummy's kind and moves its object to the enemy collision layer, unless that layer's
 * number is negative.
 */
#include "game/combat/KelvaranCharacterScareCrow.h"

#include "engine/core/GameObject.h"
#include "game/combat/CombatLayers.h"

namespace Kelvaran::Core {

void KelvaranCharacterScareCrow::SetCharacterType(CharacterType type) {
    characterType_ = type;
    if (const int32_t layer = CombatLayers::EnemyWithCollision(); layer >= 0) gameObject().setLayer(layer);
}

}  // namespace Kelvaran::Core
