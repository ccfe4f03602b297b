/*
 * Moves the player along the input axes and runs the scripted retreat when a boss enters.
 * MoveCharacter obeys isDashing and abilityEnabled; ForceMoveCharacter skips both, which lets
 * PlayerBossAwayRoutine steer a character whose abilities are off. The routine works in a fixed
 * order: the leader runs to the circle, the followers stop following, line up behind him, and then
 * follow again.
 */
#include "game/combat/KelvaranCharacterMovementPlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranSkill.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/common/CORE_CONFIG.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranInputManager.h"
#include "game/holdings/KelvaranSpecManager.h"

namespace Kelvaran::Core {

void KelvaranCharacterMovementPlayer::FixedUpdate() {
    if (!inputManager) return;
    const Engine::Vector2 axes{inputManager->xAxis, inputManager->yAxis};
    const float length = axes.Magnitude();
    // Dividing by the length makes each input a unit direction: axes (1, 1) become about (0.71,
    // 0.71), so a diagonal is no faster than a straight move, and a half-pushed stick gives full
    // speed. Tiny lengths count as a stop, which also avoids dividing by zero.
    MoveCharacter(length > 0.00001f ? axes / length : Engine::Vector2::Zero());
}

void KelvaranCharacterMovementPlayer::SetPlayerRun(bool value) {
    if (character) character->SetAnimatorBool(RunHash(), value);
    SetRun(value);
}

void KelvaranCharacterMovementPlayer::MoveCharacter(Engine::Vector2 moveDir) {
    if (isDashing || !abilityEnabled || !character) return;
    if (moveDir.x == 0.0f && moveDir.y == 0.0f) {
        SetPlayerRun(false);
        SetVelocity(Engine::Vector2::Zero());
        return;
    }
    lastDir = moveDir;
    SetPlayerRun(true);
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    const KelvaranCharacterStatManager* stats = character->characterStatManager();
    const float ownSpeed = stats ? static_cast<float>(stats->moveSpeed()) : 0.0f;
    const float ownMultiplier = stats ? static_cast<float>(stats->moveSpeedMultiplier()) : 0.0f;
    // The two speeds are added before both multipliers apply: (4 + 1) x 1.2 x 1.5 = 9. Without a
    // stat manager the own multiplier is 0, and so is the speed.
    const float speed = (static_cast<float>(hub.moveSpeed()) + ownSpeed) * static_cast<float>(hub.moveSpeedMultiplier()) *
                        ownMultiplier;
    // A stop returns before this line, so the value of the last move remains while the player
    // stands.
    currentSpeed = speed;
    SetVelocity(speed == 0.0f ? Engine::Vector2::Zero() : moveDir * speed);
    TurnTowards(moveDir);
}

void KelvaranCharacterMovementPlayer::ForceMoveCharacter(Engine::Vector2 dir, float moveSpeed) {
    if (!character) return;
    if (dir.x == 0.0f && dir.y == 0.0f) {
        SetPlayerRun(false);
        SetVelocity(Engine::Vector2::Zero());
        return;
    }
    lastDir = dir;
    SetPlayerRun(true);
    SetVelocity(moveSpeed == 0.0f ? Engine::Vector2::Zero() : dir * moveSpeed);
    currentSpeed = moveSpeed;
    TurnTowards(dir);
}

void KelvaranCharacterMovementPlayer::FaceCentre() {
    const float x = transform().position().x;
    if (!character || x == 0.0f) return;
    character->Face(x < 0.0f ? FacingDirection::Right : FacingDirection::Left);
}

Engine::Routine KelvaranCharacterMovementPlayer::PlayerBossAwayRoutine() {
    const Engine::Vector2 start = transform().position();
    // The side is decided once, so overshooting the circle ends the run instead of turning it
    // round. From 10 units out he runs in until the distance is at most 7; from 3 he runs out
    // until it is at least 7. The 0.1 margin makes a start at 6.95 count as outside, and the loop
    // then ends at once.
    const bool fromOutside = start.Magnitude() > kBossAwayDistance - 0.1f;
    Engine::Vector2 away = fromOutside ? start * -1.0f : start;
    // The exact centre has no direction away from itself, so the run goes left.
    if (start == Engine::Vector2::Zero()) away = {-1.0f, 0.0f};
    ForceMoveCharacter(KelvaranSkill::Direction(away), kBossAwaySpeed);
    for (;;) {
        const float d = transform().position().Magnitude();
        if (fromOutside ? d <= kBossAwayDistance : d >= kBossAwayDistance) break;
        co_await Engine::NextFrame();
    }
    ForceMoveCharacter(Engine::Vector2::Zero(), kBossAwaySpeed);
    FaceCentre();

    const Engine::Vector2 leader = transform().position();
    const Engine::Vector2 outward = KelvaranSkill::Direction(leader);
    std::vector<KelvaranPartyHero*> followers;
    if (KelvaranPlayerManager::HasInstance())
        for (const auto& handle : KelvaranPlayerManager::Instance().partyHeroes)
            if (KelvaranPartyHero* hero = handle.Get()) followers.push_back(hero);
    // Must come before the line-up, or the followers' own routine would compete with the forced
    // moves below.
    for (KelvaranPartyHero* hero : followers) hero->StopMovingRoutine();

    const float k = std::clamp(Engine::Time::fixedDeltaTime() * KelvaranPartyHero::kAcceleration, 0.0f, 1.0f);
    const double started = Engine::Time::time();
    // Ends on the first pass in which no follower had to move, or at the time limit.
    for (bool moved = true; moved && Engine::Time::time() - started < kFollowerLineUpLimitSeconds;) {
        co_await Engine::WaitForFixedUpdate();
        moved = false;
        int32_t place = 0;
        for (KelvaranPartyHero* hero : followers) {
            if (hero->heroIdx() <= 0) continue;
            // The place is raised before use, so the leader's own spot stays free. With the leader
            // at (7, 0) and a spacing of 1.2, the targets are (8.2, 0) and (9.4, 0). Heroes
            // skipped above take no place, so they leave no gap.
            const Engine::Vector2 target = leader + outward * (CORE_CONFIG::PARTY_SPACE_BETWEEN_HEROES * static_cast<float>(++place));
            const Engine::Vector2 gap = target - hero->transform().position();
            if (gap.Magnitude() <= kFollowerArrivalDistance) {
                hero->ForceMoveCharacter(Engine::Vector2::Zero(), Engine::Vector2::Zero());
                continue;
            }
            const Engine::Vector2 dir = KelvaranSkill::Direction(gap);
            const Engine::Vector2 v = hero->heroRigidBody ? hero->heroRigidBody->velocity() : Engine::Vector2::Zero();
            // Moves the velocity by the share k towards the wanted one: from rest, with k at 0.25,
            // the speed goes 3, then 5.25, closing in on 12.
            hero->ForceMoveCharacter(dir, v + (dir * kBossAwaySpeed - v) * k);
            moved = true;
        }
    }

    for (KelvaranPartyHero* hero : followers) {
        if (!hero->gameObject().activeInHierarchy()) continue;
        const float x = hero->transform().position().x;
        if (x < 0.0f) hero->Face(FacingDirection::Right);
        else if (x > 0.0f) hero->Face(FacingDirection::Left);
        hero->StartFollowTargetRoutine();
    }
    // Cleared last, after the followers have been told to follow again.
    if (const auto& setDoing = PlayerSideLinks::Current().setPlayerBossAwayDoing) setDoing(false);
}

}  // namespace Kelvaran::Core
