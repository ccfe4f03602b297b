#pragma once

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/ImpactBullet.h"
#include "game/combat/ImpactOnTouch.h"
#include "game/combat/SkillLinks.h"
#include "tests/combat_rules/CombatFixture.h"

namespace CombatSkills {

using namespace Kelvaran::Core;
using CombatRules::CombatFixture;

// A bullet that writes down what its capsule asks of it.
struct FakeBullet : ImpactBullet {
    bool blockable = false, timer = false, justColliding = false;
    int32_t penetrate = 0, hitSfx = 7;
    int explosions = 0, collidings = 0;
    bool IsBlockable() const override { return blockable; }
    bool IsTimerProjectile() const override { return timer; }
    bool IsJustColliding() const override { return justColliding; }
    int32_t Penetrate() const override { return penetrate; }
    int32_t HitSfxID() const override { return hitSfx; }
    void Explosion() override { ++explosions; }
    void OnColliding() override { ++collidings; }
};

struct SkillFixture : CombatFixture {
    SkillFixture() { SkillLinks::Current() = SkillLinks{}; }
    ~SkillFixture() override { SkillLinks::Current() = SkillLinks{}; }

    // An enemy that takes every hit in full: no evasion, full defence factor, no element.
    KelvaranCharacter& Target(CharacterType type = CharacterType::Enemy, const char* name = "Enemy") {
        KelvaranCharacter& enemy = SpawnEnemy(type, 0, name);
        enemy.characterHealth()->InitHP(BigDecimal(100000), BigDecimal::Zero(), BigDecimal(100000));
        auto& stats = *enemy.characterStatManager();
        stats.characterStats[static_cast<size_t>(CharacterStatType::Evasion)] = 0.0;
        stats.characterStats[static_cast<size_t>(CharacterStatType::DefendMultiplier)] = 1.0;
        enemy.elemAttrIdx = 5;
        return enemy;
    }
    static double HP(KelvaranCharacter& c) { return c.characterHealth()->currentHP().ToDouble(); }

    // A trigger capsule dealing `power` for the owner (no critical chance). Its collider is off, so
    // only the contacts a test hands it count.
    ImpactOnTouch& Capsule(KelvaranCharacter* owner, double power, int32_t element = 0) {
        Engine::GameObject& o = runtime.activeScene().CreateGameObject("Capsule");
        auto& collider = o.AddComponent<Engine::CapsuleCollider2D>();
        collider.setIsTrigger(true);
        collider.setEnabled(false);
        ImpactOnTouch& impact = o.AddComponent<ImpactOnTouch>();
        impact.SetImpactOnTouch(Impact(owner, BigDecimal(power), 1.0, 0.0, 0.0f, {}, DealingType::BasicSkill, 0, element), -1);
        return impact;
    }
};

}  // namespace CombatSkills
