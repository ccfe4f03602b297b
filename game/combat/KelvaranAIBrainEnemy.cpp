/*
 * Drives an enemy from the action patterns of its stat row. A pattern's index ties together its
 * cooldown, its skill and its bullet emitter, so those lists must stay in step. The think loop
 * picks the first ready pattern in reach, plays it and starts its cooldown, or walks by the move
 * type. The casting methods fire the pattern in currentActionPatternIdx, which ActRoutine sets and
 * the think loop clears. SetAIBrain fills the patterns, emitters and hit capsules; without it
 * first, the enemy has no actions and can only walk.
 */
#include "game/combat/KelvaranAIBrainEnemy.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/combat/ImpactOnTouch.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterController.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranInputManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/KelvaranSkillCaster.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

const Engine::Color kWhite{1, 1, 1, 1};

int32_t CastingHash() {
    static const int32_t hash = Engine::Animator::StringToHash("Casting");
    return hash;
}

int32_t CastingIdxHash() {
    static const int32_t hash = Engine::Animator::StringToHash("CastingIdx");
    return hash;
}

// A pattern's extra parameter, 0 when the table gives fewer.
float Param(const ActionPattern& pattern, size_t i) {
    return i < pattern.extraParams.size() ? pattern.extraParams[i] : 0.0f;
}

}  // namespace

void KelvaranAIBrainEnemy::OnCreate() {
    KelvaranAIBrain::OnCreate();
    bulletEmitters.clear();
    if (bulletEmittersWrapperObj)
        for (KelvaranBulletEmitter* emitter : bulletEmittersWrapperObj->GetComponentsInChildren<KelvaranBulletEmitter>(true))
            bulletEmitters.emplace_back(emitter);
    thinkTerm = kEnemyThinkTerm;
    ResetCooldownList();
    // The body's touch area stays off until SetAIBrain gives it a hit record.
    if (damagingArea) {
        damagingArea->SetImpactCollider(true);
        damagingArea->impactEnabled = false;
        damagingArea->targetResetDelay = kDamagingAreaTargetResetDelay;
        damagingArea->gameObject().SetActive(false);
    }
    if (meleeImpactOnTouch) {
        meleeImpactOnTouch->EnableImpact(false);
        // With no delay, a target is hit once per swing: EnableImpact(false) clears the set for
        // the next one.
        meleeImpactOnTouch->targetResetDelay = 0.0f;
    }
}

void KelvaranAIBrainEnemy::SetAIBrain(const CharacterBasicStat& basicStat) {
    if (!character_) return;
    distanceRadius = basicStat.distanceRadius;
    const bool isBoss = character_->characterType() == CharacterType::EnemyBoss;
    KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const BigDecimal power = assets.GetEnemyPower(character_->characterLevel, isBoss);
    const KelvaranCharacterStatManager* stats = character_->characterStatManager();
    const double critMultiplier = stats ? stats->criticalMultiplierStep1() : 0.0;
    const double critChance = stats ? stats->criticalChance() : 0.0;

    if (damagingArea) {
        // Activated first, so that OnEnable clears old targets; the hit record then goes in before
        // the flag and collider are switched on. The -1 stands for no hit sound.
        damagingArea->gameObject().SetActive(true);
        damagingArea->SetImpactOnTouch(
            Impact(character_, power, critMultiplier, critChance, 0.0f, {}, DealingType::BasicSkill, 0, 0), -1);
        damagingArea->EnableImpact(true);
        if (Engine::CapsuleCollider2D* capsule = damagingArea->impactCollider) {
            capsule->setOffset({0.0f, basicStat.colOffsetY});
            // Equal sides make the capsule a circle slightly wider than the body: a radius of 0.5
            // gives 1.01 by 1.01.
            const float size = 2.0f * basicStat.radius + 0.01f;
            capsule->setSize({size, size});
        }
    }

    skills.clear();
    actionPatterns = basicStat.actionPatterns;
    for (size_t i = 0; i < actionPatterns.size(); ++i) {
        const ActionPattern& pattern = actionPatterns[i];
        KelvaranSkill skill;
        // A missing skill is logged and a default one takes its slot, so skills[i] still belongs
        // to pattern i.
        try {
            skill = assets.GetSkill(pattern.skillID);
        } catch (const std::out_of_range& error) {
            KelvaranTools::LogError("Enemy " + gameObject().name() + ": pattern " + std::to_string(i) +
                                    " names the skill " + std::to_string(pattern.skillID) + " that the table lacks: " +
                                    error.what());
        }
        skill.power = 1.0;
        // RefreshAim finds the emitter again through this index.
        skill.referenceIdx = static_cast<int32_t>(i);
        // Parameter 1 above 0 makes the capsule vertical, 2 and 3 are its offset, 4 and 5 its
        // size; parameter 0 is the wait after the action in ActRoutine. The hit's power is scaled
        // by the pattern: 200 with a damageDelta of 1.5 gives 300.
        if (pattern.patternType == ActionPatternType::Melee && meleeImpactOnTouch) {
            meleeImpactOnTouch->SetImpactCollider(Param(pattern, 1) > 0.0f);
            if (Engine::CapsuleCollider2D* capsule = meleeImpactOnTouch->impactCollider) {
                capsule->setOffset({Param(pattern, 2), Param(pattern, 3)});
                capsule->setSize({Param(pattern, 4), Param(pattern, 5)});
            }
            meleeImpactOnTouch->SetImpactOnTouch(Impact(character_, power * BigDecimal(static_cast<double>(pattern.damageDelta)),
                                                        critMultiplier, critChance, 0.0f, skill.targetBuffSpecs,
                                                        DealingType::BasicSkill, 0, 0),
                                                 -1);
        } else if (pattern.patternType == ActionPatternType::Casting) {
            EmitterAt(i).SetBulletEmitter(skill, assets.GetProjectileInfo(skill.projectileID), character_, kWhite, -1);
        }
        skills.push_back(std::move(skill));
    }
    moveType = basicStat.moveType;
    // Has to follow the new patterns, since its size comes from them; zero entries make every
    // pattern ready at once.
    ResetCooldownList();
    currentActionPatternIdx = -1;
}

// Also ends a forced follow and the touch damage, which the base knows nothing of. The area is
// switched back on by SetAIBrain.
void KelvaranAIBrainEnemy::StopBrain() {
    KelvaranAIBrain::StopBrain();
    StopForceFollowPlayer();
    if (damagingArea) {
        damagingArea->impactEnabled = false;
        damagingArea->gameObject().SetActive(false);
    }
}

// Sized by the patterns (each pattern reads its own entry), whatever the emitters.
void KelvaranAIBrainEnemy::ResetCooldownList() { cooldownList.assign(actionPatterns.size(), 0.0); }

KelvaranCharacter* KelvaranAIBrainEnemy::Player() const { return KelvaranPlayerManager::CurrentLeader(); }

// Grows the list on demand, so a pattern without a prepared emitter still gets one: with one
// emitter, asking for index 3 creates BulletEmitter_1 to BulletEmitter_3. New ones hang under the
// wrapper, or under this object when there is none.
KelvaranBulletEmitter& KelvaranAIBrainEnemy::EmitterAt(size_t i) {
    Engine::GameObject& holder = bulletEmittersWrapperObj ? *bulletEmittersWrapperObj : gameObject();
    while (bulletEmitters.size() <= i) {
        Engine::GameObject& object = holder.scene().CreateGameObject(
            "BulletEmitter_" + std::to_string(bulletEmitters.size()), &holder.transform());
        bulletEmitters.emplace_back(&object.AddComponent<KelvaranBulletEmitter>());
    }
    return *bulletEmitters[i].Get();
}

// Table order is the priority. With ready patterns of range 2 and 8, a distance of 5 picks index 1
// and a distance of 1 picks index 0, although both reach. Returns -1 when nothing is ready in
// reach.
int32_t KelvaranAIBrainEnemy::ChoosePattern(float distance) const {
    const double now = Engine::Time::time();
    for (size_t i = 0; i < actionPatterns.size() && i < cooldownList.size(); ++i)
        if (cooldownList[i] <= now && actionPatterns[i].range >= distance) return static_cast<int32_t>(i);
    return -1;
}

Engine::Routine KelvaranAIBrainEnemy::AIBrainRoutine() {
    co_await Engine::EndOfFrame();
    Engine::Vector2 previousTarget;
    // Zero marks that there is no earlier think yet and keeps the stuck test off on the first
    // walk.
    float previousDistance = 0.0f;
    for (;;) {
        KelvaranCharacter* player = Player();
        KelvaranCharacterMovement* movement = character_ ? character_->characterMovement() : nullptr;
        if (!player || !movement) {
            SetAxes(Engine::Vector2::Zero());
            if (movement) movement->MoveCharacter(Engine::Vector2::Zero());
            co_await Engine::WaitForSeconds(thinkTerm);
            continue;
        }
        const Engine::Vector2 target = player->transform().position();
        Engine::Vector2 own = transform().position();
        const float distance = Engine::Vector2::Distance(target, own);

        if (!actionPatterns.empty()) {
            currentActionPatternIdx = -1;
            const int32_t chosen = ChoosePattern(distance);
            if (chosen >= 0) {
                const ActionPatternType type = actionPatterns[static_cast<size_t>(chosen)].patternType;
                co_await ActRoutine(chosen);
                // The cooldown counts from the end of the action: one begun at second 10 that
                // lasts 2 seconds with a cooldown of 3 is ready again at 15.
                cooldownList[static_cast<size_t>(chosen)] =
                    Engine::Time::time() + actionPatterns[static_cast<size_t>(chosen)].cooldown;
                currentActionPatternIdx = -1;
                // An action that took its time is followed by the next choice at once; the others
                // only start their cooldown and go on to the walk, so a pass always waits.
                if (type == ActionPatternType::Casting || type == ActionPatternType::Melee ||
                    type == ActionPatternType::DashForward)
                    continue;
            }
        }

        // Stuck far out: the player got farther away over the last think although it walked.
        const KelvaranInputManager* input = characterInputManager_;
        // The own position now is measured against where the player stood at the last think, so a
        // player who runs away does not trigger it. With a previous distance of 20, standing 20.3
        // from that old spot does. Both axes must be non-zero, so a walk straight along one axis
        // is left out.
        if (distance > kStuckDistance && input && input->xAxis != 0.0f && input->yAxis != 0.0f &&
            previousDistance > 0.0f && Engine::Vector2::Distance(previousTarget, own) > previousDistance) {
            const float x = Engine::Random::Range(-1.0f, 1.0f);
            const float y = Engine::Random::Range(-1.0f, 1.0f);
            const Engine::Vector2 jolt = KelvaranSkill::Direction({x, y});
            if (jolt != Engine::Vector2::Zero()) {
                if (KelvaranCharacterController* controller = character_->characterController())
                    controller->InstantMove(own + jolt);
                else
                    transform().setPosition(own + jolt);
            }
            // The position is read again a frame later, so the walk is worked out from where the
            // jolt really ended.
            co_await Engine::NextFrame();
            own = transform().position();
        }

        const Engine::Vector2 axes = MoveAxes(own, target, distance);
        SetAxes(axes);
        movement->MoveCharacter(KelvaranSkill::Direction(axes));
        co_await Engine::WaitForSeconds(thinkTerm);
        // These are the values from before the wait, which the next pass compares with the
        // position reached by then.
        previousTarget = target;
        previousDistance = distance;
    }
}

Engine::Routine KelvaranAIBrainEnemy::ActRoutine(int32_t patternIdx) {
    // A copy, so the waits below do not depend on actionPatterns staying unchanged.
    const ActionPattern pattern = actionPatterns[static_cast<size_t>(patternIdx)];
    // The casting methods do nothing while this is -1, so it is set before the animation starts.
    currentActionPatternIdx = patternIdx;
    if (pattern.enemySfxIdx >= 1 && KelvaranAudioManager::HasInstance())
        KelvaranAudioManager::Instance().PlayEnemySound(pattern.enemySfxIdx);
    Engine::Animator* animator = character_->animator();
    switch (pattern.patternType) {
        case ActionPatternType::Casting:
        case ActionPatternType::Melee: {
            if (!animator) break;
            animator->SetInteger(CastingIdxHash(), patternIdx);
            animator->SetBool(CastingHash(), true);
            const double started = Engine::Time::time();
            // The flag is cleared from outside this routine when the action ends. The time limit
            // keeps an animation that never clears it from holding the brain forever.
            co_await Engine::WaitUntil([animator, started] {
                return !animator->GetBool(CastingHash()) ||
                       Engine::Time::time() - started >= kActionAnimationLimitSeconds;
            });
            if (animator->GetBool(CastingHash())) {
                KelvaranTools::LogWarning("Enemy " + gameObject().name() + ": the animation of pattern " +
                                          std::to_string(patternIdx) + " never ended its action; ended by the brain");
                animator->SetBool(CastingHash(), false);
                // Gives back the movement that a StopCharacterMove during the action may have
                // switched off.
                ResumeCharacterMove();
            }
            co_await Engine::WaitForSeconds(Param(pattern, 0));
            break;
        }
        case ActionPatternType::DashForward: {
            KelvaranCharacterMovement* movement = character_->characterMovement();
            if (!movement) break;
            const Engine::Vector2 d = GetPlayerFacingDir();
            character_->Face(d.x >= 0.0f ? FacingDirection::Right : FacingDirection::Left);
            // The parameters go in the order the knockback in ImpactOnTouch uses: power, time and
            // acceleration first. Parameter 5 is a flag, on above 0.
            movement->Dash(d, Param(pattern, 0), Param(pattern, 1), Param(pattern, 2), Param(pattern, 3),
                           Param(pattern, 4), Param(pattern, 5) > 0.0f);
            co_await Engine::WaitUntil([movement, animator] {
                return !movement->isDashing && !(animator && animator->GetBool(KelvaranCharacterMovement::DashHash()));
            });
            break;
        }
        default:
            break;
    }
}

// Flees from the player, but bends back toward the world's origin far out. At (10, 0) with the
// player at (4, 0) there is no pull and the way is (6, 0), outward. At (16, 0) with the player at
// (10, 0) the pull is half: (6, 0) minus (8, 0) gives (-2, 0), inward. From 20 on the full own
// position is subtracted.
Engine::Vector2 KelvaranAIBrainEnemy::AwayDirection(Engine::Vector2 own, Engine::Vector2 player) {
    const float fromCentre = own.Magnitude();
    const float k = fromCentre < 15.0f ? 0.0f : fromCentre < 20.0f ? 0.5f : 1.0f;
    return KelvaranSkill::Direction((own - player) - own * k);
}

// With a radius of 5, Neutral comes closer at 6 and backs off at 5 or less; Defensive stands still
// at 5 or more and backs off below. Offensive ignores the radius. Approaching returns the full
// offset, backing off a direction.
Engine::Vector2 KelvaranAIBrainEnemy::MoveAxes(Engine::Vector2 own, Engine::Vector2 player, float distance) const {
    switch (moveType) {
        case ActionMoveType::Neutral:
            return distance > distanceRadius ? player - own : AwayDirection(own, player);
        case ActionMoveType::Offensive:
            return player - own;
        case ActionMoveType::Defensive:
            return distance < distanceRadius ? AwayDirection(own, player) : Engine::Vector2::Zero();
    }
    return Engine::Vector2::Zero();
}

void KelvaranAIBrainEnemy::RefreshAim(const KelvaranSkill& skill) {
    KelvaranCharacter* player = Player();
    if (!character_ || skill.referenceIdx < 0) return;
    const Engine::Vector2 dir = player ? player->transform().position() - transform().position() : Engine::Vector2::Zero();
    RefreshAimEnemy(skill, EmitterAt(static_cast<size_t>(skill.referenceIdx)), *character_, dir);
}

void KelvaranAIBrainEnemy::RefreshAimEnemy(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter,
                                           KelvaranCharacter& owner, Engine::Vector2 dir) {
    // Position comes first because it overwrites where the emitter stands. The starting distance
    // comes last because it needs the direction that the rotation returns.
    SetEmitterPositionEnemy(emitter.transform(), owner.centerPos(), skill);
    const Engine::Vector2 turned = KelvaranSkillCaster::SetEmitterRotation(skill, emitter.transform(), dir);
    KelvaranSkillCaster::SetEmitterStartingDist(emitter.transform(), skill, turned);
}

void KelvaranAIBrainEnemy::SetEmitterPositionEnemy(Engine::Transform& emitterTransform, Engine::Vector2 ownerCenter,
                                                   const KelvaranSkill& skill) {
    const float range = skill.skillRange;
    switch (skill.skillStartingType) {
        case SkillStartingType::Target: {
            const KelvaranCharacter* player = KelvaranPlayerManager::CurrentLeader();
            emitterTransform.setPosition(player ? player->transform().position() : ownerCenter);
            break;
        }
        case SkillStartingType::Pivot:
            emitterTransform.setPosition(ownerCenter);
            break;
        case SkillStartingType::RandomInRange: {
            // The area is a square: a range of 3 can put a corner about 4.24 from the centre.
            const float x = Engine::Random::Range(-range, range);
            const float y = Engine::Random::Range(-range, range);
            emitterTransform.setPosition(ownerCenter + Engine::Vector2{x, y});
            break;
        }
        case SkillStartingType::RandomOnRangeCircle:
            emitterTransform.setPosition(ownerCenter + KelvaranSkill::GetRandomDir() * range);
            break;
        default:
            // A local position, so the emitter goes back to its holder instead of staying where an
            // earlier world position left it.
            emitterTransform.localPosition = skill.skillID == KelvaranSkillCaster::kLoweredEmitterSkillID
                                                 ? Engine::Vector2{0.0f, KelvaranSkillCaster::kLoweredEmitterOffset}
                                                 : Engine::Vector2{};
            break;
    }
}

void KelvaranAIBrainEnemy::CastCurrentPattern(Engine::Vector2 dir) {
    // The bound is checked against skills, since a pattern index is only usable once SetAIBrain
    // has filled them.
    if (!character_ || currentActionPatternIdx < 0 || static_cast<size_t>(currentActionPatternIdx) >= skills.size()) return;
    const size_t i = static_cast<size_t>(currentActionPatternIdx);
    KelvaranBulletEmitter& emitter = EmitterAt(i);
    RefreshAimEnemy(skills[i], emitter, *character_, dir);
    emitter.Play();
}

void KelvaranAIBrainEnemy::FaceAndCastingToPlayer() {
    if (!isActiveAndEnabled() || currentActionPatternIdx < 0 || !character_) return;
    KelvaranCharacter* player = Player();
    // With no player the offset is zero, so the enemy faces right and still casts with a zero
    // direction.
    const Engine::Vector2 d = player ? player->transform().position() - transform().position() : Engine::Vector2::Zero();
    character_->Face(d.x >= 0.0f ? FacingDirection::Right : FacingDirection::Left);
    CastCurrentPattern(d);
}

void KelvaranAIBrainEnemy::CastingToPlayer() {
    if (!isActiveAndEnabled() || currentActionPatternIdx < 0) return;
    CastCurrentPattern(GetPlayerFacingDir());
}

void KelvaranAIBrainEnemy::CastingToCurrentDirection() {
    if (!isActiveAndEnabled() || currentActionPatternIdx < 0 || !character_) return;
    const KelvaranCharacterMovement* movement = character_->characterMovement();
    // lastDir is also written by FaceToPlayer, so a cast can use the aim taken at that earlier
    // moment.
    CastCurrentPattern(movement ? movement->lastDir : Engine::Vector2::Zero());
}

void KelvaranAIBrainEnemy::FaceToPlayer() {
    if (!character_) return;
    KelvaranCharacter* player = Player();
    const Engine::Vector2 d = player ? player->transform().position() - transform().position() : Engine::Vector2::Zero();
    character_->Face(d.x >= 0.0f ? FacingDirection::Right : FacingDirection::Left);
    if (KelvaranCharacterMovement* movement = character_->characterMovement()) movement->SetLastDir(KelvaranSkill::Direction(d));
}

Engine::Vector2 KelvaranAIBrainEnemy::GetPlayerFacingDir() const {
    KelvaranCharacter* player = Player();
    return player ? KelvaranSkill::Direction(player->transform().position() - transform().position()) : Engine::Vector2::Zero();
}

// Resuming only switches the ability back on; the walk stays at zero until the think loop or a
// forced follow sets it again.
void KelvaranAIBrainEnemy::StopCharacterMove() {
    SetAxes(Engine::Vector2::Zero());
    KelvaranCharacterMovement* movement = character_ ? character_->characterMovement() : nullptr;
    if (!movement) return;
    movement->MoveCharacter(Engine::Vector2::Zero());
    movement->SetAbilityEnabled(false);
}

void KelvaranAIBrainEnemy::ResumeCharacterMove() {
    if (KelvaranCharacterMovement* movement = character_ ? character_->characterMovement() : nullptr)
        movement->SetAbilityEnabled(true);
}

// At most one follow runs at a time. It runs beside the think routine and writes the same axes, so
// it lasts until StopForceFollowPlayer or StopBrain.
void KelvaranAIBrainEnemy::ForceFollowPlayer(float speed) {
    StopForceFollowPlayer();
    followPlayerRoutine_ = StartRoutine(ForceFollowPlayerRoutine(speed));
}

void KelvaranAIBrainEnemy::StopForceFollowPlayer() {
    if (followPlayerRoutine_ != 0) StopRoutine(followPlayerRoutine_);
    followPlayerRoutine_ = 0;
}

Engine::Routine KelvaranAIBrainEnemy::ForceFollowPlayerRoutine(float speed) {
    for (;;) {
        KelvaranCharacter* player = Player();
        KelvaranCharacterMovement* movement = character_ ? character_->characterMovement() : nullptr;
        if (player && movement) {
            const Engine::Vector2 axes = player->transform().position() - transform().position();
            SetAxes(axes);
            movement->ForceMoveCharacter(KelvaranSkill::Direction(axes), speed);
        }
        co_await Engine::WaitForSeconds(thinkTerm);
    }
}

// Measures from the enemy's centre rather than its position, and to the sensing collider where the
// player has one, otherwise to the player's position.
Engine::Vector2 KelvaranAIBrainEnemy::FindToPlayerDir() const {
    const KelvaranCharacterPlayer* player = KelvaranPlayerManager::CurrentLeader();
    if (!player || !character_) return Engine::Vector2::Zero();
    const Engine::Vector2 sensing = player->enemyCognitiveAreaCollider
                                        ? player->enemyCognitiveAreaCollider->transform().position()
                                        : player->transform().position();
    return KelvaranSkill::Direction(sensing - (transform().position() + character_->centerOffset()));
}

}  // namespace Kelvaran::Core
