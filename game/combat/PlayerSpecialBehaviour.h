#pragma once

#include <cstdint>

#include "engine/animation/AnimatorStateBehaviour.h"

namespace Kelvaran::Core {

// On a hero's special animation: leaving it clears the "Special" flag, so the special plays once.
class PlayerSpecialBehaviour : public Engine::AnimatorStateBehaviour {
public:
    static int32_t SpecialHash();
    void OnStateExit(Engine::Animator& animator) override;
};

}  // namespace Kelvaran::Core
