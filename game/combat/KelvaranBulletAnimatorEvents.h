#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Kelvaran::Core {

class KelvaranBullet;

// The relay on a bullet's sprite, where its projectile's animator runs: the clip's events switch the
// bullet's hit capsule on, play its flight sounds and ready it to explode. Without it no bullet hits.
class KelvaranBulletAnimatorEvents : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    void OnCreate() override;

private:
    KelvaranBullet* bullet_ = nullptr;
};

}  // namespace Kelvaran::Core
