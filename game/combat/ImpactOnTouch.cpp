/*
 * Turns capsule contacts into hits on characters. Enter and stay contacts both end in Colliding,
 * which filters out ignored objects and blockers, claims the target in the damaged set, then lets
 * OnCollideWithDamageable decide between dodge, super armour and damage. A bullet on the capsule
 * can replace the hit with its own explosion, or is told afterwards that the hit landed.
 * Knockback, sound and the hit explosion follow only a hit that counted. Set the bullet before
 * SetImpactOnTouch, which reads its sound, and add further ignored objects after it, since it
 * empties that list.
 */
#include "game/combat/ImpactOnTouch.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/Buff.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/ImpactBullet.h"
#include "game/combat/Explosion.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterAttachmentManager.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranDamagingSystem.h"
#include "game/combat/PopupTexts.h"
#include "game/combat/SkillLinks.h"
#include "game/common/COLOR_PRESET.h"
#include "game/common/CORE_CONFIG.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

// A negative layer never matches, even if a blocker layer itself were negative.
bool IsBlockerLayer(int layer) {
    return layer >= 0 &&
           (layer == CombatLayers::ImpactOnTouchPlayerWithBlock() ||
            layer == CombatLayers::ImpactOnTouchEnemyWithBlock());
}

std::string NameOf(const Engine::Transform* t) { return t ? t->gameObject().name() : std::string("-"); }

}  // namespace

void ImpactOnTouch::OnCreate() {
    impactCollider = gameObject().GetComponent<Engine::CapsuleCollider2D>();
    Initialization();
}

void ImpactOnTouch::Initialization() {
    if (initialized_) return;
    ignoredObjects_.clear();
    damagedTargetSet_.clear();
    initialized_ = true;
}

// Re-enabling starts with nobody hit, and pending target resets are stopped so they cannot free a
// target that is hit in the new use.
void ImpactOnTouch::OnEnable() {
    Initialization();
    damagedTargetSet_.clear();
    StopAllRoutines();
}

void ImpactOnTouch::OnDisable() {
    StopAllRoutines();
    CancelInvoke();
}

// Keeps the damaged set, so a new hit record alone does not let the same target be hit again.
// Without an owner the key stays empty and Colliding refuses contacts.
void ImpactOnTouch::SetImpactOnTouch(const Impact& newImpact, int32_t hitSfx) {
    impact = newImpact;
    ClearIgnoreList();
    KelvaranCharacter* owner = impact.owner.Get();
    if (owner) {
        IgnoreObject(&owner->gameObject());
        impactOnTouchKey = owner->gameObject().name();
    } else {
        impactOnTouchKey.clear();
    }
    if (kelvaranBullet) {
        bulletIsNull = false;
        hitSoundSfx = kelvaranBullet->HitSfxID();
    } else {
        bulletIsNull = true;
        hitSoundSfx = hitSfx;
    }
}

void ImpactOnTouch::EnableImpact(bool value) {
    impactEnabled = value;
    if (impactCollider) impactCollider->setEnabled(value);
    if (!value) ResetTargets();
}

void ImpactOnTouch::SetImpactCollider(bool isVertical) {
    if (impactCollider)
        impactCollider->setDirection(isVertical ? Engine::CapsuleDirection2D::Vertical
                                                : Engine::CapsuleDirection2D::Horizontal);
}

void ImpactOnTouch::IgnoreObject(Engine::GameObject* object) {
    if (!object) return;
    for (const auto& ignored : ignoredObjects_)
        if (ignored.Get() == object) return;
    ignoredObjects_.emplace_back(object);
}

void ImpactOnTouch::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (impactEnabled) Colliding(other);
}

// Staying contacts count too, so a target still inside the capsule is hit again once its entry in
// the set is gone, without leaving first.
void ImpactOnTouch::OnTriggerStay2D(Engine::Collider2D& other) {
    if (impactEnabled) Colliding(other);
}

void ImpactOnTouch::Colliding(Engine::Collider2D& other) {
    if (!isActiveAndEnabled() || !impact.owner) return;
    Engine::GameObject& touched = other.gameObject();
    for (const auto& ignored : ignoredObjects_)
        if (ignored.Get() == &touched) return;

    // A contact with a blocker ends here even when the bullet is not blockable or there is no
    // bullet, so a blocker never takes damage on this path.
    if (IsBlockerLayer(touched.layer())) {
        if (kelvaranBullet && kelvaranBullet->IsBlockable()) kelvaranBullet->Explosion();
        return;
    }

    KelvaranCharacterHealth* health = touched.GetComponent<KelvaranCharacterHealth>();
    // Stored before the checks, so it may be null or belong to a dead character.
    targetColliderHealth_ = health;
    if (!health || health->isDead || !health->gameObject().activeInHierarchy()) return;
    KelvaranCharacter* target = health->character();
    if (!target) return;

    // The target is claimed before the hit is resolved, so a dodge uses up the claim as well. With
    // a reset delay of 0.5 it can be hit again after half a second; with 0 it stays claimed until
    // the set is cleared.
    if (!damagedTargetSet_.insert(&health->gameObject()).second) return;
    if (targetResetDelay > 0.0f) StartRoutine(ResetTargetRoutine(Engine::Handle<Engine::GameObject>(&health->gameObject())));

    if (!kelvaranBullet) {
        if (!OnCollideWithDamageable(*health)) return;
    } else {
        bool normalHit = true;
        // When all three answers agree, the bullet explodes in place of the direct hit and the
        // capsule deals no damage itself. If the explosion throws, normalHit is still true and the
        // ordinary hit goes ahead.
        if (!kelvaranBullet->IsTimerProjectile() && kelvaranBullet->IsJustColliding() &&
            kelvaranBullet->Penetrate() <= 0) {
            try {
                kelvaranBullet->Explosion();
                normalHit = false;
            } catch (const std::exception& e) {
                const Engine::Transform* parent = transform().parent();
                KelvaranTools::LogWarning(NameOf(&transform()) + ", " + NameOf(parent) + ", " +
                                          NameOf(parent ? parent->parent() : nullptr) + ", " + touched.name() +
                                          ": " + e.what());
            }
        }
        if (!normalHit) return;
        if (!OnCollideWithDamageable(*health)) return;
        // Reached only after a hit that counted, so a dodge costs the bullet no penetration.
        kelvaranBullet->OnColliding();
    }

    KelvaranCharacterMovement* movement = target->characterMovement();
    // Only plain enemies are pushed, away from the capsule's position; bosses and players are not,
    // and a dash under way is left alone.
    if (target->characterType() == CharacterType::Enemy && movement && !movement->isDashing) {
        Engine::Vector2 d = target->transform().position() - transform().position();
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // A target right on the capsule's position gets a zero direction instead of a division by
        // almost nothing.
        d = length < 0.00001f ? Engine::Vector2{} : Engine::Vector2{d.x / length, d.y / length};
        movement->Dash(d, impact.knockbackPower, kKnockbackDashTime, kKnockbackAcceleration, 0.0f, 0.0f, false);
    }
    PlayOnHitEffects(*target, other.transform().position() + target->centerOffset());
}

bool ImpactOnTouch::OnCollideWithDamageable(KelvaranCharacterHealth& health) {
    KelvaranCharacter* target = health.character();
    if (!target || health.isIgnoreDamage) return false;
    if (health.isDodgeAll) {
        PopupTexts::Show(*target, PopupTextType::Evasion, dodgeString);
        return false;
    }
    // Super armour takes the place of buffs and damage, yet answers true, so the bullet counts the
    // hit and the knockback still follows.
    if (health.isSuperArmor()) {
        health.SuperArmorRoutine();
        PopupTexts::Show(*target, PopupTextType::SuperArmor, superArmorString);
        if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayHitSound(kSuperArmorHitSfx);
        return true;
    }
    if (!impact.buffSpecs.empty()) ApplyBuffSpecs(*target);

    KelvaranCharacter* owner = impact.owner.Get();
    double assassin = 1.0;
    if (owner && owner->characterType() == CharacterType::Player &&
        SkillLinks::Current().MaxSynergyClass() == SynergyAttribute::Assassin) {
        if (Engine::Random::Value() <= CORE_CONFIG::MAX_SYNERGY_SPEC_ASSASSIN_CHANCE)
            assassin = 1.0 + CORE_CONFIG::MAX_SYNERGY_SPEC_ASSASSIN_DELTA;
    }
    // The factors multiply: with power 100 and no Assassin bonus, a target of the same element
    // gives 90 as the base for GetDamage.
    const double element = impact.elemAttr == target->elemAttrIdx ? kSameElementFactor : 1.0;
    Damage damage = KelvaranDamagingSystem::GetDamage(owner, impact.criticalMultiplier, impact.criticalChance,
                                                      impact.power * BigDecimal(assassin * element));
    if (assassin > 1.0 && damage.amount > BigDecimal::Zero())
        PopupTexts::Show(*target, PopupTextType::Info, kAssassinText);
    KelvaranDamagingSystem::InflictDamage(*target, std::move(damage), impact.dealingType, impact.referenceIdx);
    return true;
}

void ImpactOnTouch::ApplyBuffSpecs(KelvaranCharacter& target) {
    KelvaranCharacterAttachmentManager* attachments = target.characterAttachmentManager();
    if (!attachments) return;
    for (const BuffSpec& spec : impact.buffSpecs) {
        // The key joins owner name and buff number: an owner named Orc with enumIdx 3 gives Orc_3.
        Buff buff(spec, static_cast<float>(Engine::Time::time()), impactOnTouchKey + "_" + std::to_string(spec.enumIdx));
        if (spec.isDebuff)
            attachments->AddDebuff(std::move(buff));
        else
            attachments->AddBuff(std::move(buff));
    }
}

void ImpactOnTouch::PlayOnHitEffects(KelvaranCharacter& target, Engine::Vector2 pos) {
    if (hitSoundSfx >= 0 && KelvaranAudioManager::HasInstance())
        KelvaranAudioManager::Instance().PlayHitSound(hitSoundSfx);
    auto* pooler = PoolingManager::Instance().explosionPooler.Get();
    Engine::GameObject* object = pooler ? pooler->GetPooledObjectInOrder() : nullptr;
    Explosion* explosion = object ? object->GetComponent<Explosion>() : nullptr;
    if (!explosion) return;
    const float spread = target.basicStat().shadowOffset;
    // A negative shadowOffset doubles as the spread: -0.3 scatters the explosion by up to 0.3 on
    // each axis. Zero or more leaves it at the given position.
    if (spread < 0.0f) {
        // Only the look: the presentation stream keeps a seeded battle's rolls unchanged.
        Engine::RandomStream& look = Engine::Random::Presentation();
        pos.x += look.Range(spread, -spread);
        pos.y += look.Range(spread, -spread);
    }
    object->transform().setPosition(pos);
    const bool isPlayer = target.characterType() == CharacterType::Player;
    explosion->Explode(target.basicStat().damagedExplosionID,
                       isPlayer ? COLOR_PRESET::ColorPresetPopupTextPhysicalDamage : Engine::Color(1, 1, 1, 1), false);
}

Engine::Routine ImpactOnTouch::ResetTargetRoutine(Engine::Handle<Engine::GameObject> target) {
    // Taken before the wait, since the handle may no longer resolve after it; the address serves
    // only as a set key and is never dereferenced.
    const Engine::GameObject* key = target.Get();
    co_await Engine::WaitForSeconds(targetResetDelay);
    damagedTargetSet_.erase(key);
}

}  // namespace Kelvaran::Core
