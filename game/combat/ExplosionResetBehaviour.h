#pragma once

#include "engine/animation/AnimatorStateBehaviour.h"

namespace Kelvaran::Core {

// On the last state of an explosion's animation: the burst is over, so its animator stops and its
// picture goes (that state's clip is empty).
class ExplosionResetBehaviour : public Engine::AnimatorStateBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator) override;
};

}  // namespace Kelvaran::Core
