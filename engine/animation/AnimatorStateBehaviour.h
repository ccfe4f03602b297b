#pragma once

namespace Engine {

class Animator;

// Code attached to a state of a controller. One object serves every animator that runs the
// controller, so it keeps no per-animator state and works through the animator it is given.
class AnimatorStateBehaviour {
public:
    virtual ~AnimatorStateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace Engine
