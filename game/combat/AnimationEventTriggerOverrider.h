#pragma once

#include "game/combat/AnimatorEventManager.h"

namespace Kelvaran::Core {

// The relay of a figure whose steps make no sound (the followers): footsteps are answered with
// nothing, every other event as the plain relay does.
class AnimationEventTriggerOverrider : public AnimatorEventManager {
public:
    void PlayPlayerFootstep() override {}
};

}  // namespace Kelvaran::Core
