#pragma once

#include <cstdint>

namespace Engine {
class PhysicsWorld;
}

namespace Kelvaran::Core {

// The physics layers combat puts its objects on (as configured at start-up, else by name) and the
// collision matrix between them: enemies bump into enemies, the leader only into bumping enemies
// (dummies); a side's hit capsules touch the other side's bodies, blocker capsules also the other
// side's capsules; the party's sensing circles see enemy bodies only.
class CombatLayers {
public:
    static int32_t Player();
    static int32_t Enemy();
    static int32_t EnemyWithCollision();
    static int32_t ImpactOnTouchPlayer();
    static int32_t ImpactOnTouchEnemy();
    static int32_t ImpactOnTouchPlayerWithBlock();
    static int32_t ImpactOnTouchEnemyWithBlock();
    static int32_t EnemySensor();

    static void ApplyCollisionMatrix(Engine::PhysicsWorld& world);
};

}  // namespace Kelvaran::Core
