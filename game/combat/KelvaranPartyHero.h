#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/data/CharacterBasicStat.h"
#include "game/combat/FacingDirection.h"

namespace Engine {
class Animator;
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
class SpriteLibrary;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class KelvaranCharacter;
class KelvaranCharacterMovementPlayer;
class KelvaranHeroSpecial;

// A follower of the party: a light figure with a wing and a hero special that runs after the unit
// ahead of it in the chain and fires only its special. It has no health; it falls with the leader.
class KelvaranPartyHero : public Engine::Component {
public:
    static constexpr float kNearDistance = 1.2f;   // stops at or inside
    static constexpr float kFarDistance = 1.4f;    // starts moving beyond
    static constexpr float kAcceleration = 30.0f;  // per second, of the velocity gap
    static constexpr float kBossAwaySpeed = 12.0f;

    // Set by the object's template.
    Engine::GameObject* model = nullptr;  // mirrored by its scale
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    Engine::SpriteRenderer* characterBottomSpriteRenderer = nullptr;  // the ground shadow
    Engine::Animator* heroAnimator = nullptr;
    Engine::Rigidbody2D* heroRigidBody = nullptr;
    Engine::CircleCollider2D* enemyCognitiveAreaCollider = nullptr;
    Engine::SpriteLibrary* spriteLibrary = nullptr;
    Engine::Animator* wingAnimator = nullptr;  // its object is the wing
    Engine::SpriteRenderer* wingSpriteRenderer = nullptr;
    Engine::SpriteLibrary* wingSpriteLibrary = nullptr;
    Engine::SpriteRenderer* spotlightRenderer = nullptr;
    std::array<Engine::Vector2, 2> modelScaleVector = {Engine::Vector2{-1.0f, 1.0f}, Engine::Vector2{1.0f, 1.0f}};

    // Its routines end with the object.
    void OnDisable() override { movingRoutine_ = 0; }

    void SetPartyHeroPos(int32_t i) { partyHeroPos_ = i; }
    void SetWing(int32_t wingIdx);
    void SetAnimatorBool(int32_t animatorHash, bool value);
    // idx 0 leaves the follower without a hero; any other spawns it.
    void SetPartyHero(int32_t idx);
    void OnSpawn();
    // What it runs after: the leader or the follower ahead of it. Pooled figures are never destroyed.
    void SetFollowTarget(Engine::Transform* followTarget) { followTargetTransform_ = followTarget; }
    void StartFollowTargetRoutine();
    void StopMovingRoutine();
    // Runs along moveDir at the leader's current speed; a zero direction stands still.
    void MoveCharacter(Engine::Vector2 moveDir, bool forceRunAnim);
    void ForceMoveCharacter(Engine::Vector2 moveDir, Engine::Vector2 velocity);
    void SetVelocity(Engine::Vector2 speed);
    void InstantMove(Engine::Vector2 dest);
    void Face(FacingDirection dir);

    int32_t heroIdx() const { return heroIdx_; }
    int32_t partyHeroPos() const { return partyHeroPos_; }
    Engine::Vector2 lastDir() const { return lastDir_; }
    FacingDirection facingDirection() const { return facingDirection_; }
    Engine::Transform* followTargetTransform() const { return followTargetTransform_; }
    const CharacterBasicStat& basicStat() const { return basicStat_; }
    KelvaranCharacter* linkedPlayerCharacter() const { return linkedPlayerCharacter_.Get(); }
    bool isFollowing() const { return movingRoutine_ != 0; }
    // The follower's special, found on the object at the first ask (its code adds it after the template).
    KelvaranHeroSpecial* heroSpecial();

private:
    Engine::Routine FollowTargetRoutine();
    float LeaderSpeed() const;

    int32_t heroIdx_ = 0;
    int32_t partyHeroPos_ = 0;
    Engine::Vector2 lastDir_;
    FacingDirection facingDirection_ = FacingDirection::Right;
    Engine::Transform* followTargetTransform_ = nullptr;
    Engine::RoutineId movingRoutine_ = 0;
    CharacterBasicStat basicStat_;
    Engine::Handle<KelvaranCharacter> linkedPlayerCharacter_;
    Engine::Handle<KelvaranCharacterMovementPlayer> linkedPlayerCharacterMovement_;
    KelvaranHeroSpecial* heroSpecial_ = nullptr;
};

}  // namespace Kelvaran::Core
