/*
 * Hands out the slots for special fires and aims the emitter for a shot. A subclass passes its
 * fire to StartSpecialFire, which takes a slot, stops what that slot still holds and files the new
 * routine's id there. The aiming half is static and keeps no state of its own: RefreshAim places,
 * turns and pushes one emitter, and the vector answered by the turn decides whether the push
 * happens.
 */
#include "game/combat/KelvaranSkillCaster.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/KelvaranToolsMath.h"

namespace Kelvaran::Core {

// Forgets the ids without stopping their routines; StopAllSpecialFireRoutines is the call that
// stops them.
void KelvaranSkillCaster::Initialization() {
    specialFireRoutines_.fill(std::nullopt);
    specialFireRoutineIdx_ = 0;
}

int32_t KelvaranSkillCaster::GetOneSpecialFireRoutineIdx() {
    // The index moves before it is used, so after Initialization the first fire lands in slot 1
    // and the tenth in slot 0: (9 + 1) % 10 = 0.
    specialFireRoutineIdx_ = (specialFireRoutineIdx_ + 1) % kSpecialFireSlots;
    auto& held = specialFireRoutines_[static_cast<size_t>(specialFireRoutineIdx_)];
    // An id stays here after its fire ends by itself, so a held slot means that a fire was started
    // there, not that one still runs.
    if (held) {
        StopRoutine(*held);
        held.reset();
    }
    return specialFireRoutineIdx_;
}

void KelvaranSkillCaster::ActivateSpecial(int32_t /*heroType*/, const KelvaranSkill& /*specialSkill*/) {}

// The turn index is left alone, so the next fire takes the slot after the last one used.
void KelvaranSkillCaster::StopAllSpecialFireRoutines() {
    for (auto& held : specialFireRoutines_) {
        if (held) StopRoutine(*held);
        held.reset();
    }
}

std::optional<Engine::RoutineId> KelvaranSkillCaster::SpecialFireRoutineAt(int32_t slot) const {
    if (slot < 0 || slot >= kSpecialFireSlots) return std::nullopt;
    return specialFireRoutines_[static_cast<size_t>(slot)];
}

Engine::RoutineId KelvaranSkillCaster::StartSpecialFire(Engine::Routine routine) {
    // Taking the slot first stops the old fire before the new one starts. The call is virtual and
    // its answer indexes the array unchecked, so an override must answer 0 to 9.
    const int32_t slot = GetOneSpecialFireRoutineIdx();
    const Engine::RoutineId id = StartRoutine(std::move(routine));
    specialFireRoutines_[static_cast<size_t>(slot)] = id;
    return id;
}

void KelvaranSkillCaster::SetEmitterPosition(Engine::Transform& emitterTransform, Engine::Vector2 casterCenterPos,
                                             const Engine::Collider2D* cognitiveAreaCollider, Engine::Vector2 lastDir,
                                             SkillStartingType startingType, const KelvaranSkill& skill) {
    const float range = skill.skillRange;
    // Each axis is drawn separately, so the points fill a square: with range 4 a corner lies about
    // 5.66 from the centre.
    auto randomInRange = [&] {
        const float x = Engine::Random::Range(-range, range);
        const float y = Engine::Random::Range(-range, range);
        return Engine::Vector2{casterCenterPos.x + x, casterCenterPos.y + y};
    };
    switch (startingType) {
        case SkillStartingType::Target: {
            const bool random = skill.skillCastingType == SkillCastingType::RandomTargetInRange;
            std::optional<Engine::Vector2> target;
            if (cognitiveAreaCollider) {
                if (random)
                    target = KelvaranSkill::FindRandomEnemyPosInRange(*cognitiveAreaCollider, range);
                else
                    target = KelvaranSkill::FindNearestEnemyPos(*cognitiveAreaCollider, range);
            }
            // A null collider and a search that finds nobody both leave the target empty. The
            // random kind then picks a point around the caster, the other a point along lastDir:
            // centre (1, 0), lastDir (0, 1) and range 5 give (1, 5).
            if (target)
                emitterTransform.setPosition(*target);
            else
                emitterTransform.setPosition(random ? randomInRange() : casterCenterPos + lastDir * range);
            break;
        }
        case SkillStartingType::Pivot:
            emitterTransform.setPosition(casterCenterPos);
            break;
        case SkillStartingType::RandomInRange:
            emitterTransform.setPosition(randomInRange());
            break;
        case SkillStartingType::RandomOnRangeCircle:
            emitterTransform.setPosition(casterCenterPos + KelvaranSkill::GetRandomDir() * range);
            break;
        case SkillStartingType::Self:
        case SkillStartingType::CasterTransform:
        case SkillStartingType::CasterTransformEmitter:
            // These cases write the local position, an offset from the parent; the others write a
            // world position.
            emitterTransform.localPosition =
                skill.skillID == kLoweredEmitterSkillID ? Engine::Vector2{0.0f, kLoweredEmitterOffset} : Engine::Vector2{};
            break;
    }
}

Engine::Vector2 KelvaranSkillCaster::SetEmitterRotation(const KelvaranSkill& skill, Engine::Transform& emitterTransform,
                                                        Engine::Vector2 dirVector) {
    if (skill.isFacingTarget) {
        emitterTransform.localRotation = KelvaranTools::GetDegreeVector(dirVector);
        return dirVector;
    }
    emitterTransform.localRotation = 0.0f;
    return {};
}

void KelvaranSkillCaster::SetEmitterStartingDist(Engine::Transform& emitterTransform, const KelvaranSkill& skill,
                                                 Engine::Vector2 dirVec) {
    const Engine::Vector2 dir = KelvaranSkill::Direction(dirVec);
    // Skills that don't face their target bring the zero vector from SetEmitterRotation and stop
    // here.
    if (dir == Engine::Vector2{}) return;
    emitterTransform.setPosition(emitterTransform.position() + dir * skill.startingDist);
}

void KelvaranSkillCaster::RefreshAim(const KelvaranSkill& skill, Engine::Transform& emitterTransform,
                                     Engine::Vector2 casterCenterPos, const Engine::Collider2D* cognitiveAreaCollider,
                                     Engine::Vector2 lastDir, Engine::Vector2 dirVector) {
    // Placing sets the position afresh, so the pushes of repeated calls don't add up. The push
    // starts from that position and needs the turn's answer, so it comes last: (2, 0) pushed 1.5
    // along (0, 1) ends at (2, 1.5).
    SetEmitterPosition(emitterTransform, casterCenterPos, cognitiveAreaCollider, lastDir, skill.skillStartingType, skill);
    const Engine::Vector2 turned = SetEmitterRotation(skill, emitterTransform, dirVector);
    SetEmitterStartingDist(emitterTransform, skill, turned);
}

}  // namespace Kelvaran::Core
