/*
 * Resolves the layer numbers combat uses and writes the rows of the collision matrix for them.
 * Each accessor prefers the configured number and falls back on the layer's name, except the
 * sensor layer, which goes by name alone. ApplyCollisionMatrix reads all eight once and sets one
 * mask per layer, so the configuration has to be in place before it runs.
 */
#include "game/combat/CombatLayers.h"

#include <initializer_list>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/SceneLayers.h"

namespace Kelvaran::Core {

namespace {

// A negative number means not configured; 0 is a valid layer and is kept.
int32_t Configured(int32_t layer, const char* name) { return layer >= 0 ? layer : SceneLayers::NameToLayer(name); }

uint32_t Mask(std::initializer_list<int32_t> layers) {
    uint32_t mask = 0;
    for (int32_t layer : layers) mask |= Engine::Layers::Bit(layer);
    return mask;
}

}  // namespace

int32_t CombatLayers::Player() { return Configured(CORE_CONFIG::LAYER_PLAYER, "Player"); }
int32_t CombatLayers::Enemy() { return Configured(CORE_CONFIG::LAYER_ENEMY, "Enemy"); }
int32_t CombatLayers::EnemyWithCollision() { return Configured(CORE_CONFIG::LAYER_ENEMY_WITH_COLLISION, "EnemyWithCollision"); }
int32_t CombatLayers::ImpactOnTouchPlayer() { return Configured(CORE_CONFIG::LAYER_IMPACT_ON_TOUCH_PLAYER, "ImpactOnTouchPlayer"); }
int32_t CombatLayers::ImpactOnTouchEnemy() { return Configured(CORE_CONFIG::LAYER_IMPACT_ON_TOUCH_ENEMY, "ImpactOnTouchEnemy"); }
int32_t CombatLayers::ImpactOnTouchPlayerWithBlock() {
    return Configured(CORE_CONFIG::LAYER_IMPACT_ON_TOUCH_PLAYER_WITH_BLOCK, "ImpactOnTouchPlayerWithBlock");
}
int32_t CombatLayers::ImpactOnTouchEnemyWithBlock() {
    return Configured(CORE_CONFIG::LAYER_IMPACT_ON_TOUCH_ENEMY_WITH_BLOCK, "ImpactOnTouchEnemyWithBlock");
}
int32_t CombatLayers::EnemySensor() { return SceneLayers::NameToLayer("EnemySensor"); }

void CombatLayers::ApplyCollisionMatrix(Engine::PhysicsWorld& world) {
    const int32_t player = Player(), enemy = Enemy(), enemyBump = EnemyWithCollision();
    const int32_t playerHit = ImpactOnTouchPlayer(), enemyHit = ImpactOnTouchEnemy();
    const int32_t playerBlock = ImpactOnTouchPlayerWithBlock(), enemyBlock = ImpactOnTouchEnemyWithBlock();
    const int32_t sensor = EnemySensor();
    // All layer bits except the eight combat ones. Only the three body rows add it, so hit
    // capsules and sensors never list a layer outside combat.
    const uint32_t other = ~Mask({player, enemy, enemyBump, playerHit, enemyHit, playerBlock, enemyBlock, sensor});
    // Layers outside combat (pick-ups, the default layer) keep meeting one another and the bodies.
    // Enemies walk through the leader (their contact capsules hurt him) unless they are on the
    // bumping layer, as dummies and some attacks are.
    world.SetLayerCollisionMask(player, Mask({player, enemyBump, enemyHit, enemyBlock}) | other);
    // The player is absent here and the enemy layer is absent from the player's row. The rows
    // mirror each other throughout: the player lists enemyBump and enemyBump lists the player. A
    // change to one pair belongs in both rows.
    world.SetLayerCollisionMask(enemy, Mask({enemy, enemyBump, playerHit, playerBlock, sensor}) | other);
    world.SetLayerCollisionMask(enemyBump, Mask({player, enemy, enemyBump, playerHit, playerBlock, sensor}) | other);
    world.SetLayerCollisionMask(playerHit, Mask({enemy, enemyBump, enemyBlock}));
    // Compared with the plain hit row, this one adds enemyHit, which is how a blocker capsule
    // meets the other side's ordinary capsules. Two plain hit capsules never list each other.
    world.SetLayerCollisionMask(playerBlock, Mask({enemy, enemyBump, enemyHit, enemyBlock}));
    world.SetLayerCollisionMask(enemyHit, Mask({player, playerBlock}));
    world.SetLayerCollisionMask(enemyBlock, Mask({player, playerHit, playerBlock}));
    world.SetLayerCollisionMask(sensor, Mask({enemy, enemyBump}));
}

}  // namespace Kelvaran::Core
