#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Kelvaran::Core {

// The relay on an animated object that the clips call by name: the camera's small shake, a pop-in
// scale and the sounds of every bank.
class AnimatorEventManager : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    static constexpr double kObjectScaleSeconds = 0.25;

    void OnCreate() override;

    virtual void CameraShakeSmallExplosion();
    // The object pops in from nothing to full size over a quarter second (again from 0 when called
    // while popping).
    virtual void StartObjectScale();
    virtual void PlayPlayerFootstep();
    virtual void PlayPlayerSound(int idx);
    virtual void PlayEnemySound(int idx);
    virtual void PlayProjectileSound(int idx);
    virtual void PlayHitSound(int idx);
    virtual void PlayExplosionSound(int idx);
    virtual void PlayEtcSound(int idx);
    virtual void PlayUiSound(int idx);
    virtual void PlaySkillSound(int idx);

private:
    Engine::Routine ObjectScaleRoutine();
    Engine::RoutineId scaleRoutine_ = 0;
};

}  // namespace Kelvaran::Core
