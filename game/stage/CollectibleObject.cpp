/*
 * A pick-up moves by two coroutines that write nothing but the body's velocity, one for the
 * scatter and one for the flight, and _isFlying decides which of them may act. OnEnable arms the
 * object afresh, a touch by the player layer leads through StartCollect into the flight, and the
 * flight ends in the virtual Consume. The stored routine ids let each path stop a running
 * coroutine before another takes over, with 0 meaning none. OnDisable undoes what OnEnable set up,
 * so the object can be switched off and on again.
 */
#include "game/stage/CollectibleObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/tools/EventRegister.h"

namespace Kelvaran::Core {

namespace {

// Below this length a direction counts as zero, which keeps the division out of reach of two
// coinciding points.
constexpr float kTinyDistance = 0.00001f;

Engine::Vector2 Direction(Engine::Vector2 from, Engine::Vector2 to) {
    const Engine::Vector2 d = to - from;
    const float length = d.Magnitude();
    return length > kTinyDistance ? d / length : Engine::Vector2::Zero();
}

// Looked up afresh on each call, since the linked character may change or be gone while a flight
// is under way.
KelvaranCharacter* Leader() {
    return KelvaranPlayerManager::HasInstance() ? KelvaranPlayerManager::Instance().linkedCharacter.Get() : nullptr;
}

}  // namespace

void CollectibleObject::OnCreate() {
    _spriteRenderer = gameObject().GetComponent<Engine::SpriteRenderer>();
    _rigidbody2D = gameObject().GetComponent<Engine::Rigidbody2D>();
}

void CollectibleObject::OnEnable() {
    Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this);
    // Also clears a flying flag left from the previous use, without which OnTriggerEnter2D would
    // ignore touches.
    StopMoving();
    _canCollect = true;
    if (droppingType == DroppingType::Random) StartDroppingAnimation();
}

void CollectibleObject::OnDisable() {
    Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this);
    StopFlyingRoutine();
    StopDroppingRoutine();
    StopMoving();
}

// The leader's death cancels a flight where it is, and the object cannot be picked up by touch
// again until the next OnEnable.
void CollectibleObject::OnWFEvent(const BattleEvent& battleEvent) {
    if (battleEvent.battleEventType != BattleEventType::PlayerDeath) return;
    StopFlyingRoutine();
    StopMoving();
    _canCollect = false;
}

void CollectibleObject::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Only the leader's body collects; enemies, bullets and sensors pass over pick-ups.
    if (other.gameObject().layer() != CombatLayers::Player()) return;
    // The flying flag keeps a second contact from restarting the push away.
    if (!_isFlying && _canCollect) StartCollect();
}

void CollectibleObject::StartDroppingAnimation() {
    StopFlyingRoutine();
    StopDroppingRoutine();
    _droppingRoutine = StartRoutine(DroppingRoutine());
}

void CollectibleObject::StopMoving() {
    _isFlying = false;
    SetVelocity(Engine::Vector2::Zero());
}

void CollectibleObject::StartCollect() {
    _isFlying = true;
    // The scatter has to end first, or both coroutines would write the velocity in the same
    // frames.
    StopDroppingRoutine();
    StopFlyingRoutine();
    // An object switched off keeps its flag: it cannot be touched again until it comes back.
    if (gameObject().activeInHierarchy()) _flyingRoutine = StartRoutine(FlyingRoutine());
}

void CollectibleObject::StopDroppingRoutine() {
    if (_droppingRoutine != 0) StopRoutine(_droppingRoutine);
    _droppingRoutine = 0;
}

void CollectibleObject::StopFlyingRoutine() {
    if (_flyingRoutine != 0) StopRoutine(_flyingRoutine);
    _flyingRoutine = 0;
}

void CollectibleObject::SetVelocity(Engine::Vector2 velocity) {
    if (Engine::Rigidbody2D* body = _rigidbody2D.Get()) body->setVelocity(velocity);
}

Engine::Vector2 CollectibleObject::Velocity() const {
    const Engine::Rigidbody2D* body = _rigidbody2D.Get();
    return body ? body->velocity() : Engine::Vector2::Zero();
}

// Starts at speed 5 in a random direction and brakes by 10 per second, so after 0.5 seconds the
// speed is about 5 - 10 * 0.5 = 0. StopMoving then removes what uneven frame times leave over.
Engine::Routine CollectibleObject::DroppingRoutine() {
    if (_isFlying) co_return;
    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float y = Engine::Random::Range(-1.0f, 1.0f);
    const Engine::Vector2 direction = Direction(Engine::Vector2::Zero(), {x, y});
    SetVelocity(direction * _droppingSpeed);
    float left = kScatterSeconds;
    while (true) {
        co_await Engine::EndOfFrame();
        if (_isFlying) {
            StopMoving();
            co_return;
        }
        const float dt = Engine::Time::deltaTime();
        SetVelocity(Velocity() + direction * (_droppingBreakSpeed * dt));
        left -= dt;
        if (left <= 0.0f) {
            StopMoving();
            co_return;
        }
    }
}

Engine::Routine CollectibleObject::FlyingRoutine() {
    const auto position = [this] { return transform().position(); };
    KelvaranCharacter* leader = Leader();
    // Without a leader this is zero, so the object simply waits out the push phase.
    const Engine::Vector2 away = leader ? Direction(leader->transform().position(), position()) : Engine::Vector2::Zero();
    SetVelocity(away * kAwaySpeed);
    float awayLeft = kAwaySeconds;
    while (awayLeft > 0.0f) {
        co_await Engine::EndOfFrame();
        const float dt = Engine::Time::deltaTime();
        // Braking takes the push from 5 to about 5 - 10 * 0.2 = 3 by the time homing begins.
        SetVelocity(Velocity() + away * (dt * kBrake));
        awayLeft -= dt;
    }
    while (true) {
        co_await Engine::EndOfFrame();
        leader = Leader();
        // While no leader is linked, the object keeps its last velocity and looks again next
        // frame.
        if (!leader) continue;
        const Engine::Vector2 target = leader->transform().position();
        const float d = Engine::Vector2::Distance(target, position());
        if (d <= kConsumeDistance) {
            _isFlying = false;
            // Cleared before Consume, so an override that switches the object off does not make
            // OnDisable stop the routine it is being called from.
            _flyingRoutine = 0;
            Consume();
            co_return;
        }
        const Engine::Vector2 toward = Direction(position(), target);
        // The pull grows with distance and frame time: at d = 4 and a 0.02 s frame it is (3.9 *
        // 0.5 + 0.1) * 0.2 = 0.41. Only the resulting speed is kept, at least 20, and it is
        // pointed straight at the leader, so the flight cannot orbit a moving target.
        const float k = ((d - 0.1f) * 0.5f + 0.1f) * (Engine::Time::deltaTime() * 10.0f);
        const float speed = std::max((Velocity() + toward * k).Magnitude(), kMinHomingSpeed);
        SetVelocity(toward * speed);
    }
}

}  // namespace Kelvaran::Core
