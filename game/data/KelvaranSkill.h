#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"

#include "game/data/BuffSpec.h"
#include "game/common/DealingType.h"
#include "game/common/KelvaranEmitterProfileType.h"
#include "game/common/KelvaranIdleSkillType.h"
#include "game/common/SkillCastingType.h"
#include "game/common/SkillMultipleType.h"
#include "game/common/SkillStartingType.h"
#include "game/common/TargetingType.h"
#include "game/common/SynergyAttribute.h"

namespace Engine {
class Collider2D;
}

namespace Kelvaran::Core {

// One skill definition: a row of the skill table plus what its user fills in (kind, skill set,
// reference index, hero position). A value: every holder has its own lists.
struct KelvaranSkill {
    int32_t skillID = 0;
    DealingType dealingType = DealingType::BasicSkill;  // set by the user of a copy
    int32_t referenceIdx = 0;                           // set by the user of a copy
    int32_t projectileID = 0;
    int32_t explosionID = 0;
    KelvaranEmitterProfileType emitterProfileType = KelvaranEmitterProfileType::SKILL_BOOMERANG;
    SkillCastingType skillCastingType = SkillCastingType::Caster;
    SkillStartingType skillStartingType = SkillStartingType::Self;
    TargetingType targetingType = TargetingType::OneTarget;
    bool isFacingTarget = false;
    float startingDist = 0.0f;
    float diagonalAngle = 0.0f;
    bool doVerticalFlip = false;
    bool doHorizontalFlip = false;
    float skillCooldown = 0.0f;
    float skillCooldownMultiplier = 1.0f;
    float targetResetDelay = 0.0f;
    int32_t projectileCnt = 0;
    SkillMultipleType skillMultipleType = SkillMultipleType::Single;
    float angleBetween = 0.0f;
    int32_t repeatCount = 0;
    float repeatTerm = 0.0f;
    float repeatTermMultiplier = 1.0f;
    float projectileSpeed = 0.0f;
    float skillRange = 0.0f;
    float skillDuration = 0.0f;
    float skillDurationMultiplier = 1.0f;
    bool fixedCooldown = false;
    bool fixedRange = false;
    bool fixedProjectileCnt = false;
    bool fixedRepeatCnt = false;
    float knockBackPower = 0.0f;
    bool isNoExplodesOnZeroSpeed = false;
    bool isNoExplodesOnMaxRange = false;
    bool isTimerProjectile = false;
    bool isRobust = false;
    bool justColliding = false;
    int32_t penetrate = 0;
    double power = 0.0;
    double criticalMultiplier = 0.0;
    float criticalChance = 0.0f;
    bool isBlocker = false;
    std::vector<BuffSpec> targetBuffSpecs;
    std::vector<SynergyAttribute> attributes;  // the first is the fire's element
    KelvaranIdleSkillType kelvaranIdleSkillType = KelvaranIdleSkillType::None;
    int32_t kelvaranSkillSetNum = 0;
    int32_t heroPos = 0;

    // A copy for a new user: every field copied, the user's dealing type and reference index back
    // at 0.
    KelvaranSkill DeepCopy() const {
        KelvaranSkill copy = *this;
        copy.dealingType = DealingType::BasicSkill;
        copy.referenceIdx = 0;
        return copy;
    }

    // Lengthens and strengthens the first target buff of that family; nothing when there is none.
    void ModifyBuffSpec(BuffType buffType, double value, float duration) {
        for (BuffSpec& spec : targetBuffSpecs) {
            if (spec.buffType != buffType) continue;
            spec.buffDuration += duration;
            spec.buffValue += value;
            return;
        }
    }

    // Target search over the colliders touching a character's sensing circle, in contact order.
    // Directions are unit vectors, or zero when shorter than 1e-5.
    static Engine::Vector2 Direction(Engine::Vector2 v);
    // x and y each uniform in [-1, 1], as a direction.
    static Engine::Vector2 GetRandomDir();
    // Toward the nearest contact; zero without contacts.
    static Engine::Vector2 FindNearestEnemyDir(const Engine::Collider2D& cognitiveAreaCollider);
    // The nearest contact within skillRange (the earlier wins a tie); none when there is none.
    static std::optional<Engine::Vector2> FindNearestEnemyPos(const Engine::Collider2D& cognitiveAreaCollider,
                                                              float skillRange);
    // A random contact within skillRange, else a random point in the square of half-side skillRange
    // around the sensing circle.
    static Engine::Vector2 FindRandomEnemyPosInRange(const Engine::Collider2D& cognitiveAreaCollider, float skillRange);
    static Engine::Vector2 FindRandomEnemyDirInRange(const Engine::Collider2D& cognitiveAreaCollider, float skillRange);

    friend bool operator==(const KelvaranSkill&, const KelvaranSkill&) = default;
};

}  // namespace Kelvaran::Core
