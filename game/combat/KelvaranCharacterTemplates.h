#pragma once

#include "engine/Prefab.h"

namespace Engine {
class GameObject;
}

namespace Kelvaran::Core {

// The object templates of the fighting characters, for the pools: the root first (its creation step
// must come before the abilities'), then health, controller, input holder, movement, stats and buff
// holder, a rigid body with its body circle, the bullet receiver, the model (body sprite and animator)
// and the ground shadow. Enemies also carry the bar over the head and the boss's element icon. Brains,
// hero specials and skill casters are added by their own code.
class KelvaranCharacterTemplates {
public:
    static Engine::Prefab Enemy();
    static Engine::Prefab ScareCrow();

    static void BuildEnemy(Engine::GameObject& object);
    static void BuildScareCrow(Engine::GameObject& object);
    // The parts every kind shares, after the kind's own root, health, movement, stats and buff holder
    // were added: controller, input holder, shader values, body, bullet receiver, model and shadow.
    static void BuildCommonParts(Engine::GameObject& object);
    static void BuildEnemyHealthBar(Engine::GameObject& object);
};

}  // namespace Kelvaran::Core
