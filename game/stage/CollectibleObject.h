#pragma once

#include "engine/core/Component.h"
#include "engine/core/ContactReceiver2D.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/stage/DroppingType.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"

namespace Kelvaran::Core {

// A pick-up on the battlefield that the leader collects by running into it: an optional scatter
// when it arrives, then on touch a short push away from the leader and a homing flight into it,
// and a consume step on arrival. All motion goes through the body's velocity on scaled time.
class CollectibleObject : public Engine::Component,
                          public Engine::ContactReceiver2D,
                          public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static constexpr float kAwaySpeed = 5.0f;
    static constexpr float kAwaySeconds = 0.2f;
    static constexpr float kBrake = -10.0f;
    static constexpr float kMinHomingSpeed = 20.0f;
    // Consumed once the leader is this near in the x-y plane.
    static constexpr float kConsumeDistance = 0.5f;
    static constexpr float kScatterSeconds = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    virtual void StartDroppingAnimation();
    virtual void StopMoving();
    virtual void StartCollect();
    virtual void Consume() {}

    DroppingType droppingType = DroppingType::Static;
    bool isFlying() const { return _isFlying; }
    bool canCollect() const { return _canCollect; }

protected:
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Handle<Engine::Rigidbody2D> _rigidbody2D;

private:
    void StopDroppingRoutine();
    void StopFlyingRoutine();
    void SetVelocity(Engine::Vector2 velocity);
    Engine::Vector2 Velocity() const;
    Engine::Routine DroppingRoutine();
    Engine::Routine FlyingRoutine();

    Engine::RoutineId _droppingRoutine = 0;
    Engine::RoutineId _flyingRoutine = 0;
    bool _isFlying = false;
    bool _canCollect = false;
    float _droppingSpeed = 5.0f;
    float _droppingBreakSpeed = -10.0f;
};

}  // namespace Kelvaran::Core
