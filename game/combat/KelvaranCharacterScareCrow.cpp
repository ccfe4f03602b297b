#include "game/combat/KelvaranCharacterScareCrow.h"

#include "engine/GameObject.h"
#include "game/frame/CORE_CONFIG.h"

namespace Kelvaran::Core {

void KelvaranCharacterScareCrow::SetCharacterType(CharacterType type) {
    characterType_ = type;
    const int32_t layer = LayerNamed(CORE_CONFIG::LAYER_ENEMY_WITH_COLLISION, "EnemyWithCollision");
    if (layer >= 0) gameObject().setLayer(layer);
}

}  // namespace Kelvaran::Core
