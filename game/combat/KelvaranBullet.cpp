/*
 * Carries a skill from an emitter to whatever it hits. A spawn copies the emitter's skill and
 * owner into this object, dresses the sprite, and builds the Impact record that the trigger child
 * holds; collisions then use up the penetration until the bullet explodes. Objects are set up anew
 * for every flight, so StartSetting has to overwrite what the last one left. isBulletAlive is the
 * gate between the endings: retiring, exploding and battle events do nothing once it is false.
 */
#include "game/combat/KelvaranBullet.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/Explosion.h"
#include "game/combat/ImpactOnTouch.h"
#include "game/combat/KelvaranAIBrain.h"
#include "game/combat/KelvaranBulletAnimatorEvents.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/SkillLinks.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CharacterStatType.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/SkillStatType.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsMath.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

namespace {

// std::fmod keeps the sign of its input, hence the correction: -90 becomes 270, and 450 becomes
// 90.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

float WorldRotation(const Engine::Transform& t) {
    // Local rotations add up along the parents: 20 under a parent turned by 30 gives 50. The sum
    // is not wrapped, and mirrored scales are not considered.
    float degrees = t.localRotation;
    for (const Engine::Transform* p = t.parent(); p; p = p->parent()) degrees += p->localRotation;
    return degrees;
}

const Engine::Color kWhite{1, 1, 1, 1};

// Every bullet made and not yet destroyed, in the order made.
std::vector<Engine::Handle<KelvaranBullet>>& MadeBullets() {
    // Handles, not pointers, so an entry whose bullet is gone reads as null instead of dangling.
    static std::vector<Engine::Handle<KelvaranBullet>> made;
    return made;
}

}  // namespace

std::vector<KelvaranBullet*> KelvaranBullet::Shown() {
    std::vector<KelvaranBullet*> shown;
    // The list is shared by the whole process, so bullets that belong to another runtime are
    // filtered out here, along with inactive ones.
    const Engine::Runtime& runtime = Engine::Runtime::Current();
    for (const auto& handle : MadeBullets())
        if (KelvaranBullet* made = handle.Get();
            made && made->gameObject().activeInHierarchy() && &made->gameObject().scene().runtime() == &runtime)
            shown.push_back(made);
    return shown;
}

// Each whole unit of c guarantees one more critical step, and the fraction is the chance of the
// next. With c = 2.3, s1 = 2, s2 = 1.5, s3 = 1.2 and m = 0.5, the first step is 2.5, the
// guaranteed factor 2.5 * 1.5 = 3.75, and a chance of about 0.3 remains for a further 1.2. The
// skill's own m raises the first step alone.
KelvaranBullet::CriticalComposition KelvaranBullet::ComposeCritical(double c, double s1, double s2, double s3,
                                                                    double s4, double m) {
    const double first = s1 + m;
    CriticalComposition out;
    out.chance = c - std::floor(c);
    if (c < 1.0) {
        out.guaranteed = 1.0;
        out.nextMultiplier = first;
    } else if (c < 2.0) {
        out.guaranteed = first;
        out.nextMultiplier = s2;
    } else if (c < 3.0) {
        out.guaranteed = first * s2;
        out.nextMultiplier = s3;
    } else if (c < 4.0) {
        out.guaranteed = first * s2 * s3;
        out.nextMultiplier = s4;
    } else {
        out.guaranteed = first * s2 * s3 * s4;
        // Past the fourth step nothing is left to win, so the roll gets a neutral factor of 1.
        out.nextMultiplier = 1.0;
    }
    return out;
}

void KelvaranBullet::BuildPrefab(Engine::GameObject& object) {
    object.AddComponent<Engine::Bullet>();
    // OnCreate looks up the children by the names "Sprite" and "Impact", so a renaming has to be
    // done in both places.
    Engine::GameObject& sprite = object.scene().CreateGameObject("Sprite");
    sprite.transform().SetParent(&object.transform());
    sprite.AddComponent<Engine::SpriteRenderer>();
    sprite.AddComponent<Engine::Animator>();
    sprite.AddComponent<KelvaranBulletAnimatorEvents>();
    Engine::GameObject& impact = object.scene().CreateGameObject("Impact");
    impact.transform().SetParent(&object.transform());
    impact.AddComponent<Engine::CapsuleCollider2D>().setIsTrigger(true);
    impact.AddComponent<ImpactOnTouch>();
    // Added last, when both children and their components exist for OnCreate to find.
    object.AddComponent<KelvaranBullet>();
}

void KelvaranBullet::OnCreate() {
    MadeBullets().emplace_back(this);
    bullet = gameObject().GetComponent<Engine::Bullet>();
    if (Engine::Transform* sprite = transform().Find("Sprite")) {
        spriteWrapper_ = &sprite->gameObject();
        spriteRenderer_ = spriteWrapper_->GetComponent<Engine::SpriteRenderer>();
    }
    if (Engine::Transform* impact = transform().Find("Impact")) {
        impactOnTouch = impact->gameObject().GetComponent<ImpactOnTouch>();
        if (impactOnTouch) {
            impactOnTouch->kelvaranBullet = this;
            // The trigger starts switched off; it deals nothing until ImpactOn is called.
            impactOnTouch->EnableImpact(false);
        }
    }
}

void KelvaranBullet::OnDestroy() {
    // Those of a runtime gone without destroying them are dropped with it.
    std::erase_if(MadeBullets(), [this](const Engine::Handle<KelvaranBullet>& made) {
        const KelvaranBullet* bullet = made.Get();
        return !bullet || bullet == this;
    });
}

void KelvaranBullet::OnDisable() {
    isBulletAlive = false;
    // Destroy may have ended the listening already; the flag keeps every start paired with one
    // stop.
    if (listening_) {
        EventRegister::WFEventStopListening<BattleEvent>(this);
        listening_ = false;
    }
}

void KelvaranBullet::OnBulletSpawned(Engine::Bullet& /*spawned*/, const Engine::Bullet& origin) {
    // The skill and the owner live on this kind of emitter. With any other there is nothing to set
    // up, so the bullet is ended at once.
    auto* emitter = dynamic_cast<KelvaranBulletEmitter*>(origin.emitter());
    if (!emitter) {
        KelvaranTools::LogWarning("Bullet " + gameObject().name() + " spawned by an emitter without a skill");
        if (bullet) bullet->End();
        return;
    }
    // Rotations strictly between 0 and 180 count as facing left: 90 does, while 0, 180 and 270 do
    // not. The origin's rotation is read, not that of this object.
    const float z = WrapDegrees(WorldRotation(origin.transform()));
    StartSetting(origin, emitter->skill, emitter->owner.Get(), z > 0.0f && z < 180.0f, false);
    // Sorting comes after StartSetting, because the layer is read from the projectile it looks up.
    SetSortingOrder();
    ResetSortingLayer();
}

bool KelvaranBullet::OnBulletRetiring(Engine::Bullet& /*retiring*/) {
    // A bullet that has already exploded or been destroyed reports false here, so it does not
    // burst twice.
    if (!isBulletAlive) return false;
    Explosion();
    return true;
}

// Order matters here: skill, owner and projectileInfo are filled first, since the sprite setup,
// SetImpactOnTouch and the flight routines below read them.
void KelvaranBullet::StartSetting(const Engine::Bullet& originBullet, const KelvaranSkill& newSkill,
                                  KelvaranCharacter* newOwner, bool isFacingLeft, bool isEnemyDamagingArea) {
    DisableReadyToExplode();
    if (spriteWrapper_) spriteWrapper_->SetActive(true);
    skill = newSkill;
    owner = newOwner;
    if (bullet) bullet->SetEmitter(originBullet.emitter());

    KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    projectileInfo = assets.GetProjectileInfo(skill.projectileID);
    if (!projectileInfo) {
        KelvaranTools::LogWarning("No projectile " + std::to_string(skill.projectileID) + " for skill " +
                                  std::to_string(skill.skillID));
        // An empty default stands in for an unknown projectile, so the reads of projectileInfo
        // below never meet a null pointer.
        projectileInfo = std::make_shared<const ProjectileInfo>();
    }
    // IDs below 1 mean the skill has no explosion.
    explosionInfo = skill.explosionID >= 1 ? assets.GetExplosionInfo(skill.explosionID) : nullptr;

    // A damaging area keeps the collider orientation it already has.
    if (!isEnemyDamagingArea && impactOnTouch) impactOnTouch->SetImpactCollider(projectileInfo->colIsVertical);
    justColliding = skill.justColliding;

    int32_t extra = 0;
    const bool playerOwned = newOwner && newOwner->characterType() == CharacterType::Player;
    const auto kind = static_cast<int32_t>(skill.kelvaranIdleSkillType);
    // This relies on the order of the enum: kinds from Basic upward take this branch, and Special
    // has to lie below Basic to reach the next one. The lookup takes the enum's number less 2, so
    // reordering the enum would shift the stat that is read.
    if (playerOwned && kind >= static_cast<int32_t>(KelvaranIdleSkillType::Basic)) {
        if (KelvaranSpecManager::HasInstance())
            extra = static_cast<int32_t>(
                KelvaranSpecManager::Instance().GetPlayerSkillStat(kind - 2, skill.referenceIdx, SkillStatType::SkillPenetrate));
        explosionColor = kWhite;
    } else if (playerOwned && skill.kelvaranIdleSkillType == KelvaranIdleSkillType::Special) {
        auto* emitter = dynamic_cast<KelvaranBulletEmitter*>(originBullet.emitter());
        explosionColor = emitter ? emitter->bulletColor : kWhite;
    } else if (!playerOwned) {
        explosionColor = kWhite;
    }
    // Counted down in OnColliding, in a copy that leaves the skill intact. With 1 from the skill
    // and 2 from the stat, three hits pass through and the fourth explodes.
    penetrate = skill.penetrate + extra;

    transform().localScale = {projectileInfo->scale, projectileInfo->scale};
    if (spriteWrapper_) {
        if (auto* animator = spriteWrapper_->GetComponent<Engine::Animator>()) {
            const auto& controllers = assets.projectileAnimatorControllers();
            // An ID without a controller leaves the animator with the one it had.
            if (skill.projectileID >= 0 && static_cast<size_t>(skill.projectileID) < controllers.size()) {
                if (auto controller = CharacterAnimatorControllers::Get(controllers[static_cast<size_t>(skill.projectileID)]))
                    animator->SetController(std::move(controller));
            }
        }
        Engine::Transform& wrapper = spriteWrapper_->transform();
        if (projectileInfo->isFreezeRotationZ) {
            // Has to precede the line below, which subtracts the world rotation. For other skills
            // heading 90 with a tilt of 30, the sprite gets -60 locally and stands at 30 in the
            // world.
            if (skill.skillID == 15) transform().localRotation = 0.0f;
            // A world rotation of the tilt alone, whatever the bullet's heading.
            wrapper.localRotation = skill.diagonalAngle - WorldRotation(transform());
        } else {
            wrapper.localRotation = skill.diagonalAngle;
        }
        // The vertical flip wins when a skill asks for both. The last branch undoes a flip left
        // from an earlier flight.
        if (isFacingLeft && skill.doVerticalFlip)
            wrapper.localScale = {1.0f, -1.0f};
        else if (isFacingLeft && skill.doHorizontalFlip)
            wrapper.localScale = {-1.0f, 1.0f};
        else
            wrapper.localScale = {1.0f, 1.0f};
    }

    SetImpactOnTouch(projectileInfo->impactOnTouchRotation);
    if (impactOnTouch) impactOnTouch->targetResetDelay = skill.targetResetDelay;
    isBulletAlive = true;

    // Routines of an earlier flight would otherwise go on turning or moving this one.
    StopAllRoutines();
    switch (skill.skillID) {
        case 8:
        case 33:
        case 45:
            StartRoutine(RotateSpriteRoutine());
            // The turn falls at a fixed share of the skill's duration, so changing the duration
            // moves it too.
            StartRoutine(ResetDirectionToPlayerRoutine(skill.skillDuration * kBoomerangReturnTimeRatio));
            break;
        case 16:
        case 56:
        case 84:
            StartRoutine(RotateAroundPlayerRoutine());
            break;
        default:
            break;
    }
    // Guards against registering twice when a bullet is set up again while still listening.
    if (!listening_) {
        EventRegister::WFEventStartListening<BattleEvent>(this);
        listening_ = true;
    }
}

// Builds the whole damage record now, so later changes to the owner's stats do not alter this
// record. The trigger object is active afterwards but its impact stays off until ImpactOn.
void KelvaranBullet::SetImpactOnTouch(float rotation) {
    if (!impactOnTouch) return;
    ImpactOff();
    impactOnTouch->gameObject().SetActive(true);
    impactOnTouch->transform().localRotation = rotation;
    KelvaranCharacter* who = owner.Get();
    Impact record;
    // A bullet without an owner falls to the enemy branch, where its power stays zero.
    if (who && who->characterType() == CharacterType::Player) {
        impactOnTouch->gameObject().setLayer(
            skill.isBlocker ? CombatLayers::ImpactOnTouchPlayerWithBlock() : CombatLayers::ImpactOnTouchPlayer());
        double e = 1.0;
        BigDecimal base = BigDecimal::Zero();
        CriticalComposition crit;
        if (KelvaranSpecManager::HasInstance()) {
            const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
            // Attribute factors multiply: 1.2 and 1.5 give 1.8.
            for (SynergyAttribute attribute : skill.attributes) {
                const auto idx = static_cast<size_t>(attribute);
                if (idx < hub.synergyAttributeStats.size()) e *= hub.synergyAttributeStats[idx];
            }
            const auto kindIdx = static_cast<size_t>(skill.kelvaranIdleSkillType);
            const double kindFactor = kindIdx < hub.kelvaranIdleSkillMultipliers.size() ? hub.kelvaranIdleSkillMultipliers[kindIdx] : 1.0;
            // With an aggregated power of 1000, e = 1.8, a skill power of 2 and the other factors
            // at 1, the base is 3600. Without a spec manager it stays zero.
            base = hub.aggregatedPower *
                   BigDecimal(e * skill.power * kindFactor * SkillLinks::Current().SkillSetDamageDelta(skill.kelvaranSkillSetNum));
            // A special is scaled once more by the tier of its hero's position; a position outside
            // the list adds no factor.
            if (skill.kelvaranIdleSkillType == KelvaranIdleSkillType::Special && KelvaranPlayerManager::HasInstance()) {
                const auto& tiers = KelvaranPlayerManager::Instance().specialSkillTierPowers;
                if (skill.heroPos >= 0 && static_cast<size_t>(skill.heroPos) < tiers.size())
                    base = base * BigDecimal(tiers[static_cast<size_t>(skill.heroPos)]);
            }
            crit = ComposeCritical(hub.GetPlayerCharacterStat(CharacterStatType::CriticalChance),
                                   hub.GetPlayerCharacterStat(CharacterStatType::CriticalMultiplierStep1),
                                   hub.GetPlayerCharacterStat(CharacterStatType::CriticalMultiplierStep2),
                                   hub.GetPlayerCharacterStat(CharacterStatType::CriticalMultiplierStep3),
                                   hub.GetPlayerCharacterStat(CharacterStatType::CriticalMultiplierStep4),
                                   skill.criticalMultiplier);
        }
        // The first attribute alone sets the element, though all of them count in the power;
        // without attributes it is 0.
        const int32_t element = skill.attributes.empty() ? 0 : static_cast<int32_t>(skill.attributes.front());
        // Guaranteed critical steps are already multiplied into the power; the record carries just
        // the next step and its chance. A base of 3600 with a guaranteed factor of 3.75 goes in as
        // 13500.
        record = Impact(who, base * BigDecimal(crit.guaranteed), crit.nextMultiplier, crit.chance, skill.knockBackPower,
                        skill.targetBuffSpecs, skill.dealingType, skill.referenceIdx, element);
    } else {
        impactOnTouch->gameObject().setLayer(
            skill.isBlocker ? CombatLayers::ImpactOnTouchEnemyWithBlock() : CombatLayers::ImpactOnTouchEnemy());
        BigDecimal power = BigDecimal::Zero();
        double critMultiplier = skill.criticalMultiplier;
        double critChance = skill.criticalChance;
        if (who) {
            // An enemy's power comes from its level and whether it is a boss, times the skill's
            // power. Its criticals are a plain sum of the skill's and the owner's values, without
            // the steps used for the player.
            power = KelvaranAssetManager::Instance().GetEnemyPower(who->characterLevel,
                                                                   who->characterType() == CharacterType::EnemyBoss) *
                    BigDecimal(skill.power);
            if (const KelvaranCharacterStatManager* stats = who->characterStatManager()) {
                critMultiplier += stats->criticalMultiplierStep1();
                critChance += stats->criticalChance();
            }
        }
        record = Impact(who, power, critMultiplier, critChance, 0.0f, skill.targetBuffSpecs, DealingType::BasicSkill, 0, 0);
    }
    impactOnTouch->SetImpactOnTouch(record, -1);
}

void KelvaranBullet::ImpactOn() {
    // Switches on what SetImpactOnTouch left off, so it has to be called after the record is set.
    if (impactOnTouch) impactOnTouch->EnableImpact(true);
}

void KelvaranBullet::PlayFlyingSfx() {
    if (projectileInfo && KelvaranAudioManager::HasInstance())
        KelvaranAudioManager::Instance().PlayProjectileSound(projectileInfo->flyingSfxID);
}

void KelvaranBullet::PlayAdditionalSfx() {
    if (projectileInfo && KelvaranAudioManager::HasInstance())
        KelvaranAudioManager::Instance().PlayProjectileSound(projectileInfo->additionalFlyingSfxID);
}

void KelvaranBullet::ResetTargets() {
    if (impactOnTouch) impactOnTouch->ResetTargets();
}

void KelvaranBullet::SetColliderVertical() {
    if (impactOnTouch) impactOnTouch->SetImpactCollider(true);
}

void KelvaranBullet::SetColliderHorizontal() {
    if (impactOnTouch) impactOnTouch->SetImpactCollider(false);
}

CharacterTeamType KelvaranBullet::GetProjectileTeam() const {
    const KelvaranCharacter* who = owner.Get();
    // A bullet whose owner is gone belongs to neither side.
    return who ? who->teamType() : CharacterTeamType::Neutral;
}

void KelvaranBullet::RefreshAim() {
    KelvaranCharacter* who = owner.Get();
    // The owner's brain does the aiming, since it knows which emitter serves the skill; without an
    // owner or a brain the aim stays.
    if (KelvaranAIBrain* brain = who ? who->aiBrain() : nullptr) brain->RefreshAim(skill);
}

void KelvaranBullet::ImpactOff() {
    if (impactOnTouch) impactOnTouch->EnableImpact(false);
}

void KelvaranBullet::OnColliding() {
    // Tested before isRobust, so a robust bullet still explodes when it is ready to or has a
    // single target.
    if (isReadyToExplode || skill.targetingType == TargetingType::OneTarget) {
        Explosion();
        return;
    }
    // A robust bullet passes through without using up its penetration.
    if (skill.isRobust) return;
    if (penetrate > 0)
        --penetrate;
    else
        Explosion();
}

void KelvaranBullet::Explosion() {
    if (!isBulletAlive) return;
    // The trigger goes off before the burst appears, so the bullet deals no further contact damage
    // during its own explosion.
    if (impactOnTouch) impactOnTouch->gameObject().SetActive(false);
    DisableReadyToExplode();
    if (skill.explosionID >= 1 && explosionInfo) {
        auto* pooler = PoolingManager::Instance().explosionPooler.Get();
        // Without a pooler, or with no object to be had from it, the burst is left out but the
        // bullet still ends below.
        Engine::GameObject* object = pooler ? pooler->GetPooledObjectInOrder() : nullptr;
        if (auto* burst = object ? object->GetComponent<Kelvaran::Core::Explosion>() : nullptr) {
            // Placed before Explode, so the burst begins where the bullet is.
            object->transform().setPosition(transform().position());
            burst->Explode(*explosionInfo, explosionColor, WrapDegrees(WorldRotation(transform())), skill);
        }
    }
    Destroy();
}

// Ends the flight without a burst and without deleting the object: it is hidden, silenced and
// handed back through the engine's bullet.
void KelvaranBullet::Destroy() {
    StopAllRoutines();
    if (impactOnTouch) impactOnTouch->gameObject().SetActive(false);
    // Cleared before End is called, so a retiring call raised by End finds the bullet dead and
    // does not explode it.
    isBulletAlive = false;
    if (spriteWrapper_) spriteWrapper_->SetActive(false);
    if (listening_) {
        EventRegister::WFEventStopListening<BattleEvent>(this);
        listening_ = false;
    }
    if (bullet && bullet->isAlive()) bullet->End();
}

void KelvaranBullet::OnWFEvent(const BattleEvent& battleEvent) {
    if (!isBulletAlive) return;
    // Clearing the field or starting a battle removes bullets without explosions.
    if (battleEvent.battleEventType == BattleEventType::DestroyAllBullets ||
        battleEvent.battleEventType == BattleEventType::InitBattle)
        Destroy();
}

void KelvaranBullet::ResetSortingLayer() {
    if (!spriteRenderer_ || !projectileInfo) return;
    switch (projectileInfo->layerType) {
        case ProjectileLayerType::Ground: spriteRenderer_->sortingLayerName = "BackExplosion"; break;
        case ProjectileLayerType::BackProjectile: spriteRenderer_->sortingLayerName = "BackProjectile"; break;
        case ProjectileLayerType::FrontProjectile: spriteRenderer_->sortingLayerName = "FrontProjectile"; break;
        default: spriteRenderer_->sortingLayerName = "Projectile"; break;
    }
}

void KelvaranBullet::SetSortingOrder() {
    // A lower bullet gets a higher order and is drawn in front: y = 2.35 gives -23, y = -1.2 gives
    // 12. The cast cuts off the fraction, so heights less than 0.1 apart can share an order.
    if (spriteRenderer_) spriteRenderer_->sortingOrder = -static_cast<int32_t>(transform().position().y * 10.0f);
}

Engine::Routine KelvaranBullet::RotateSpriteRoutine() {
    for (;;) {
        co_await Engine::WaitForFixedUpdate();
        // Turns the sprite child alone; the bullet's heading and the trigger beside the sprite
        // keep their rotation.
        if (spriteWrapper_) spriteWrapper_->transform().localRotation += kSpriteSpinDegreesPerSecond * Engine::Time::fixedDeltaTime();
    }
}

Engine::Routine KelvaranBullet::ResetDirectionToPlayerRoutine(float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // Looked up after the wait, as the emitter may have been cleared meanwhile.
    Engine::BulletEmitter* emitter = bullet ? bullet->emitter() : nullptr;
    if (!emitter) co_return;
    // The vector runs from the pattern's origin to the bullet, so the new rotation lies along that
    // line, pointing outward. It is set once.
    const Engine::Vector2 d = KelvaranSkill::Direction(transform().position() - emitter->patternOrigin().position());
    transform().localRotation = KelvaranTools::GetDegreeVector(d);
}

Engine::Routine KelvaranBullet::RotateAroundPlayerRoutine() {
    float speed = 0.0f;
    bool keepsUpright = true;
    switch (skill.skillID) {
        case 84: speed = 100.0f; break;
        case 16: speed = 80.0f; break;
        case 56: speed = 50.0f; keepsUpright = false; break;
        default: co_return;
    }
    for (;;) {
        co_await Engine::WaitForFixedUpdate();
        Engine::BulletEmitter* emitter = bullet ? bullet->emitter() : nullptr;
        if (!emitter) co_return;
        // At 100 degrees a second and a fixed step of 0.02 s, this is 2 degrees a step.
        const float step = speed * Engine::Time::fixedDeltaTime();
        const float radians = step * 3.14159265358979323846f / 180.0f;
        // Read anew every step, so the circling takes a moving origin into account.
        const Engine::Vector2 center = emitter->patternOrigin().position();
        const Engine::Vector2 r = transform().position() - center;
        const float c = std::cos(radians), s = std::sin(radians);
        // Rotates the offset counterclockwise for a positive speed: a quarter turn would take (3,
        // 0) to (0, 3).
        transform().setPosition(center + Engine::Vector2{r.x * c - r.y * s, r.x * s + r.y * c});
        // Skill 56 turns along with its path and keeps the same side toward the centre; the other
        // two stay upright.
        transform().localRotation = keepsUpright ? 0.0f : transform().localRotation + step;
    }
}

}  // namespace Kelvaran::Core
