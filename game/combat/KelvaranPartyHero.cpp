/*
 * Moves a follower after its target by setting its body's velocity and, on spawning, loads its
 * hero row and starts its special. SetPartyHero leads to OnSpawn, which also links the leader
 * whose current speed sets the follower's pace. FollowTargetRoutine then measures the gap on each
 * fixed step and passes a velocity to ForceMoveCharacter, which also drives the run animation and
 * the facing. SetPartyHeroPos has to come before the spawn, because the special is started with
 * that slot.
 */
#include "game/combat/KelvaranPartyHero.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranCharacterMovementPlayer.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

// Compares the squared length, so vectors shorter than 1e-5 count as zero without a square root.
bool IsZero(Engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

}  // namespace

void KelvaranPartyHero::SetWing(int32_t wingIdx) {
    CharacterSpriteSets::DressWing(wingAnimator ? &wingAnimator->gameObject() : nullptr, wingAnimator,
                                   wingSpriteLibrary, wingIdx, basicStat_.isWingFlatRun);
}

void KelvaranPartyHero::SetAnimatorBool(int32_t animatorHash, bool value) {
    if (heroAnimator) heroAnimator->SetBool(animatorHash, value);
    if (wingAnimator && wingAnimator->HasParameter(animatorHash)) wingAnimator->SetBool(animatorHash, value);
}

void KelvaranPartyHero::SetPartyHero(int32_t idx) {
    heroIdx_ = idx;
    if (idx > 0) OnSpawn();
}

void KelvaranPartyHero::OnSpawn() {
    SetAnimatorBool(KelvaranCharacter::AliveHash(), true);
    try {
        basicStat_ = KelvaranAssetManager::Instance().GetChampBasicStat(heroIdx_);
    } catch (const std::out_of_range& error) {
        KelvaranTools::LogError("Follower " + gameObject().name() + " has no hero row " + std::to_string(heroIdx_) +
                                ": " + error.what());
        basicStat_ = CharacterBasicStat{};
    }
    if (wingAnimator) wingAnimator->gameObject().transform().localPosition = {0.0f, basicStat_.wingOffsetY};
    if (KelvaranHeroSpecial* special = heroSpecial()) {
        // StartSpecialRoutine takes no cooldown and its gauge reads the stored one, so the new
        // hero's value has to be set here.
        special->SetBaseCooldown(basicStat_.spBaseCooldown);
        special->StartSpecialRoutine(basicStat_, heroIdx_, partyHeroPos_);
    }
    KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get();
    linkedPlayerCharacter_ = leader;
    linkedPlayerCharacterMovement_ =
        leader ? leader->gameObject().GetComponent<KelvaranCharacterMovementPlayer>() : nullptr;
}

KelvaranHeroSpecial* KelvaranPartyHero::heroSpecial() {
    if (!heroSpecial_) heroSpecial_ = gameObject().GetComponent<KelvaranHeroSpecial>();
    return heroSpecial_;
}

void KelvaranPartyHero::StartFollowTargetRoutine() {
    StopMovingRoutine();
    if (!gameObject().activeInHierarchy()) return;
    movingRoutine_ = StartRoutine(FollowTargetRoutine());
}

void KelvaranPartyHero::StopMovingRoutine() {
    if (movingRoutine_ != 0) StopRoutine(movingRoutine_);
    movingRoutine_ = 0;
}

void KelvaranPartyHero::MoveCharacter(Engine::Vector2 moveDir, bool forceRunAnim) {
    if (IsZero(moveDir)) {
        // forceRunAnim can keep the run animation on while the follower stands still;
        // ForceMoveCharacter would switch it off.
        SetAnimatorBool(KelvaranCharacterMovement::RunHash(), forceRunAnim);
        SetVelocity(Engine::Vector2::Zero());
        return;
    }
    // The direction is not normalised here: a length of 0.5 gives half the leader's speed.
    ForceMoveCharacter(moveDir, moveDir * LeaderSpeed());
}

void KelvaranPartyHero::ForceMoveCharacter(Engine::Vector2 moveDir, Engine::Vector2 velocity) {
    if (IsZero(moveDir)) {
        SetAnimatorBool(KelvaranCharacterMovement::RunHash(), false);
        SetVelocity(Engine::Vector2::Zero());
        return;
    }
    // A stop returns above, so lastDir_ keeps the last real direction; a purely vertical one
    // leaves the facing as it was.
    lastDir_ = moveDir;
    SetAnimatorBool(KelvaranCharacterMovement::RunHash(), true);
    SetVelocity(velocity);
    if (facingDirection_ == FacingDirection::Right && moveDir.x < 0.0f) Face(FacingDirection::Left);
    else if (facingDirection_ == FacingDirection::Left && moveDir.x > 0.0f) Face(FacingDirection::Right);
}

void KelvaranPartyHero::SetVelocity(Engine::Vector2 speed) {
    if (heroRigidBody) heroRigidBody->setVelocity(speed);
}

void KelvaranPartyHero::InstantMove(Engine::Vector2 dest) {
    // Body and transform take the same position in one call, so neither is left at the old place.
    if (heroRigidBody) heroRigidBody->setPosition(dest);
    transform().setPosition(dest);
    transform().localRotation = 0.0f;
}

void KelvaranPartyHero::Face(FacingDirection dir) {
    facingDirection_ = dir;
    if (model) model->transform().localScale = modelScaleVector[static_cast<size_t>(dir)];
}

float KelvaranPartyHero::LeaderSpeed() const {
    const KelvaranCharacterMovementPlayer* movement = linkedPlayerCharacterMovement_.Get();
    return movement ? movement->currentSpeed : 0.0f;
}

// Starts beyond the far distance, keeps going inside the band only while already moving, stops at
// the near distance; never jumps, so a follower left behind closes up at the leader's speed.
Engine::Routine KelvaranPartyHero::FollowTargetRoutine() {
    // The wait sits in the loop header, so the continue below still yields until the next fixed
    // step instead of spinning.
    for (;; co_await Engine::WaitForFixedUpdate()) {
        if (!followTargetTransform_) continue;
        const Engine::Vector2 gap = followTargetTransform_->position() - transform().position();
        const float d = gap.Magnitude();
        const Engine::Vector2 dir = d > 1e-5f ? gap * (1.0f / d) : Engine::Vector2::Zero();
        const Engine::Vector2 v = heroRigidBody ? heroRigidBody->velocity() : Engine::Vector2::Zero();
        // A fixed step of 0.02 s gives k = 0.6; the clamp keeps a step longer than 1/30 s from
        // overshooting the wanted velocity.
        const float k = std::clamp(Engine::Time::fixedDeltaTime() * kAcceleration, 0.0f, 1.0f);
        const bool moving = v.Magnitude() > 0.1f;
        const auto& bossAway = PlayerSideLinks::Current().isPlayerBossAwayDoing;
        if (bossAway && bossAway()) {
            // The boss-away run keeps the same distances but goes at a fixed speed, with no
            // smoothing.
            if (d > kFarDistance || (d > kNearDistance && moving)) ForceMoveCharacter(dir, dir * kBossAwaySpeed);
            else ForceMoveCharacter(Engine::Vector2::Zero(), Engine::Vector2::Zero());
        } else if (d > kFarDistance) {
            // From rest, with a leader speed of 5 and k = 0.6, the speed becomes 3, then 4.2.
            ForceMoveCharacter(dir, v + (dir * LeaderSpeed() - v) * k);
        } else if (d > kNearDistance && moving) {
            // Inside the band the velocity decays: at k = 0.6, 5 becomes 2, then 0.8. Once it is
            // 0.1 or less the follower no longer counts as moving and the last branch stops it.
            ForceMoveCharacter(dir, v - v * k);
        } else {
            ForceMoveCharacter(Engine::Vector2::Zero(), Engine::Vector2::Zero());
        }
    }
}

}  // namespace Kelvaran::Core
