#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/common/ActionMoveType.h"
#include "game/data/ActionPattern.h"
#include "game/combat/KelvaranAIBrain.h"
#include "game/data/KelvaranSkill.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class ImpactOnTouch;
class KelvaranBulletEmitter;

// An enemy's (or boss's) brain. Each pass it takes the first of its action patterns that is off
// cooldown and whose range reaches the player: a cast or a melee strike plays its animation (whose
// events aim and fire, strike and end the action), a forward dash runs at the player. With none
// ready it walks by its movement type: toward the player, away from him, or holding, the retreat
// bending back toward the field's centre the farther out it is. Its body deals contact damage.
class KelvaranAIBrainEnemy : public KelvaranAIBrain {
public:
    static constexpr float kEnemyThinkTerm = 0.5f;
    static constexpr float kDamagingAreaTargetResetDelay = 0.5f;  // contact damage every half second
    static constexpr float kStuckDistance = 20.0f;
    // A cast or strike whose animation never ends its action gives up after this long.
    static constexpr double kActionAnimationLimitSeconds = 5.0;

    // Set by the object's template.
    Engine::GameObject* bulletEmittersWrapperObj = nullptr;  // pattern i fires the emitter i under it
    ImpactOnTouch* damagingArea = nullptr;                   // the body's contact damage
    ImpactOnTouch* meleeImpactOnTouch = nullptr;             // the strike capsule

    float distanceRadius = 0.0f;
    ActionMoveType moveType = ActionMoveType::Neutral;
    std::vector<ActionPattern> actionPatterns;
    std::vector<Engine::Handle<KelvaranBulletEmitter>> bulletEmitters;  // children: handles
    std::vector<KelvaranSkill> skills;        // pattern i's skill at i
    std::vector<double> cooldownList;         // pattern i may be chosen again from this game time
    int32_t currentActionPatternIdx = -1;

    void OnCreate() override;
    void SetAIBrain(const CharacterBasicStat& basicStat) override;
    void StopBrain() override;
    void RefreshAim(const KelvaranSkill& skill) override;

    // One entry per pattern, all ready.
    void ResetCooldownList();

    // What the enemy's animation events ask (the animator's relay calls them).
    void FaceAndCastingToPlayer();
    void FaceToPlayer();
    void CastingToPlayer();
    void CastingToCurrentDirection();
    // The direction to the player, zero without one.
    Engine::Vector2 GetPlayerFacingDir() const;
    void StopCharacterMove();
    void ResumeCharacterMove();
    void ForceFollowPlayer(float speed);
    void StopForceFollowPlayer();
    // Toward the player's sensing circle from this character's centre.
    Engine::Vector2 FindToPlayerDir() const;

    // Aiming a shot of an enemy: place by the starting type, turn, push out.
    static void RefreshAimEnemy(const KelvaranSkill& skill, KelvaranBulletEmitter& emitter, KelvaranCharacter& owner,
                                Engine::Vector2 dir);
    static void SetEmitterPositionEnemy(Engine::Transform& emitterTransform, Engine::Vector2 ownerCenter,
                                        const KelvaranSkill& skill);
    // Where a retreat from the player leads: straight away near the centre, bending back toward it
    // from 15 units out (half) and 20 (whole).
    static Engine::Vector2 AwayDirection(Engine::Vector2 own, Engine::Vector2 player);

    // The first pattern off cooldown whose range reaches that distance; -1 for none.
    int32_t ChoosePattern(float distance) const;
    // The walk of a pass without an action, by the movement type (not normalised).
    Engine::Vector2 MoveAxes(Engine::Vector2 own, Engine::Vector2 player, float distance) const;

protected:
    Engine::Routine AIBrainRoutine() override;

private:
    Engine::Routine ActRoutine(int32_t patternIdx);
    Engine::Routine ForceFollowPlayerRoutine(float speed);
    // The emitter of pattern i, made when the template has too few.
    KelvaranBulletEmitter& EmitterAt(size_t i);
    void CastCurrentPattern(Engine::Vector2 dir);
    KelvaranCharacter* Player() const;

    Engine::RoutineId followPlayerRoutine_ = 0;
};

}  // namespace Kelvaran::Core
