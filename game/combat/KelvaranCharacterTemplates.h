#pragma once

#include <cstdint>

#include "engine/core/Prefab.h"

namespace Engine {
class GameObject;
}

namespace Kelvaran::Core {

class ImpactOnTouch;

// The object templates of the fighting characters, for the pools: the root first (its creation step
// must come before the abilities'), then health, controller, input holder, movement, stats and buff
// holder, a rigid body with its body circle, the bullet receiver, the model (body sprite, animator
// and the relay of its animation events) and the ground shadow. Enemies also carry the bar over the
// head and the boss's element icon, and their brain with its emitters, contact-damage capsule and
// strike capsule; dummies their own brain.
class KelvaranCharacterTemplates {
public:
    static constexpr int kEnemyEmitterCount = 4;  // the most patterns a character row holds

    static Engine::Prefab Enemy();
    static Engine::Prefab ScareCrow();

    static void BuildEnemy(Engine::GameObject& object);
    static void BuildScareCrow(Engine::GameObject& object);
    // An enemy without its brain (tests give it another).
    static void BuildEnemyBody(Engine::GameObject& object);
    static void BuildEnemyBrain(Engine::GameObject& object);
    // A hit capsule on its own child, on a layer of hit capsules.
    static ImpactOnTouch& BuildImpactCapsule(Engine::GameObject& parent, const char* name, int32_t layer);
    // The parts every kind shares, after the kind's own root, health, movement, stats and buff holder
    // were added: controller, input holder, shader values, body, bullet receiver, model and shadow.
    static void BuildCommonParts(Engine::GameObject& object);
    static void BuildEnemyHealthBar(Engine::GameObject& object);
};

}  // namespace Kelvaran::Core
