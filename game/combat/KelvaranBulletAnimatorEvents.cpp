/*
 * Binds a bullet's animation events to the bullet's own methods: the bullet is looked up once
 * among the parents, and each handler forwards to it when its event fires.
 */
#include "game/combat/KelvaranBulletAnimatorEvents.h"

#include "engine/core/GameObject.h"
#include "game/combat/KelvaranBullet.h"

namespace Kelvaran::Core {

void KelvaranBulletAnimatorEvents::OnCreate() {
    bullet_ = gameObject().GetComponentInParent<KelvaranBullet>();
    // The bullet owns its handlers; a relay on a sprite of no bullet answers nothing.
    auto relay = [this](void (KelvaranBullet::*operation)()) {
        // Captures the member pointer by value, since this handler outlives both the outer lambda
        // and OnCreate.
        return [this, operation](const Engine::AnimationEvent&) {
            if (bullet_) (bullet_->*operation)();
        };
    };
    // The strings are the keys by which clip events find their handlers, so renaming one here
    // without the clips cuts that link.
    RegisterAnimationEvent("PlayFlyingSfx", relay(&KelvaranBullet::PlayFlyingSfx));
    RegisterAnimationEvent("PlayAdditionalSfx", relay(&KelvaranBullet::PlayAdditionalSfx));
    RegisterAnimationEvent("ImpactOn", relay(&KelvaranBullet::ImpactOn));
    RegisterAnimationEvent("ImpactOff", relay(&KelvaranBullet::ImpactOff));
    RegisterAnimationEvent("ResetTargets", relay(&KelvaranBullet::ResetTargets));
    RegisterAnimationEvent("SetColliderVertical", relay(&KelvaranBullet::SetColliderVertical));
    RegisterAnimationEvent("SetColliderHorizontal", relay(&KelvaranBullet::SetColliderHorizontal));
    RegisterAnimationEvent("EnableReadyToExplode", relay(&KelvaranBullet::EnableReadyToExplode));
    RegisterAnimationEvent("DisableReadyToExplode", relay(&KelvaranBullet::DisableReadyToExplode));
    RegisterAnimationEvent("RefreshAim", relay(&KelvaranBullet::RefreshAim));
}

}  // namespace Kelvaran::Core
