#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/KelvaranAIBrainEnemy.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacterTemplates.h"
#include "game/combat/SkillLinks.h"
#include "game/common/SkillStatType.h"
#include "tests/combat_player/PlayerSideFixture.h"

namespace CombatPlayer {

// The player's side with its own minds (casters, specials, the auto-move brain), enemies with their
// own brains, the skill, projectile, explosion and enemy-power tables, the combat collision matrix,
// and a stat hub whose cooldown and power factors are all 1.
struct MindsFixture : PlayerSideFixture {
    MindsFixture() : PlayerSideFixture(true) {
        static bool loaded = false;
        if (!loaded) {
            EXPECT_FALSE(assets.SetKelvaranSkills().has_value());
            EXPECT_FALSE(assets.SetProjectileInfos().has_value());
            EXPECT_FALSE(assets.SetExplosionInfos().has_value());
            EXPECT_FALSE(assets.SetEnemyPowerList().has_value());
            loaded = true;
        }
        SkillLinks::Current() = SkillLinks{};
        CombatLayers::ApplyCollisionMatrix(Engine::PhysicsWorld::Current());
        for (auto& group : hub.playerSkillStats)
            for (auto& stats : group) stats[static_cast<size_t>(SkillStatType::SkillCooldownMultiplier)] = 1.0;
        for (size_t i : {5u, 6u, 7u, 8u, 9u, 10u}) hub.playerOnlyBuffStats[i] = BigDecimal(1);
    }
    ~MindsFixture() override {
        SkillLinks::Current() = SkillLinks{};
        for (int layer = 0; layer < Engine::Layers::kCount; ++layer)
            Engine::PhysicsWorld::Current().SetLayerCollisionMask(layer, Engine::Layers::kAll);
    }

    // An enemy of the shipped template (its own brain), spawned at pos.
    KelvaranCharacter& SpawnRealEnemy(int32_t row, Engine::Vector2 pos, CharacterType type = CharacterType::Enemy) {
        Engine::GameObject& o = runtime.activeScene().Instantiate(KelvaranCharacterTemplates::Enemy());
        o.transform().setPosition(pos);
        KelvaranCharacter& enemy = *o.GetComponent<KelvaranCharacter>();
        enemy.SetCharacter(type, row, CharacterTeamType::Enemy, 1, false, FacingDirection::Left);
        return enemy;
    }
    static KelvaranAIBrainEnemy& EnemyBrain(KelvaranCharacter& c) { return *c.gameObject().GetComponent<KelvaranAIBrainEnemy>(); }
    // Bullets of an emitter in flight now.
    static int Flying(const KelvaranBulletEmitter& emitter) {
        int n = 0;
        for (const auto& bullet : emitter.pooledBullets()) n += bullet && bullet->activeSelf() ? 1 : 0;
        return n;
    }
    // A still shot that lives long, so fires can be counted as bullets in flight.
    static KelvaranSkill StillShot(int32_t repeats = 1, float term = 0.1f) {
        KelvaranSkill skill;
        skill.skillID = 3;
        skill.projectileID = 1;
        skill.projectileCnt = 1;
        skill.skillDuration = 100.0f;
        skill.repeatCount = repeats;
        skill.repeatTerm = term;
        return skill;
    }
    static double HP(KelvaranCharacter& c) { return c.characterHealth()->currentHP().ToDouble(); }
};

}  // namespace CombatPlayer
