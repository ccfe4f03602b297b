#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"
#include "game/common/CharacterType.h"
#include "game/combat/FacingDirection.h"

namespace Engine {
class Transform;
}

namespace Kelvaran::Core {

class KelvaranCharacter;

// Takes fighting characters out of the enemy and training-dummy pools and sets them up on a field
// layer. A character answers only when it stands on the field afterwards: an empty pool that may not
// grow, or a stat row the table lacks (the character switches itself off), gives null.
struct BattlefieldSpawner {
    static KelvaranCharacter* SpawnEnemy(CharacterType type, int32_t enemyIndex, Engine::Vector2 pos, int32_t level,
                                         bool isBossUI, FacingDirection facing, Engine::Transform* layer);
    // A dummy is set up as an Enemy of the dummy row, facing right, at level 1.
    static KelvaranCharacter* SpawnScareCrow(Engine::Vector2 pos, Engine::Transform* layer);
};

}  // namespace Kelvaran::Core
