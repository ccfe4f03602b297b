/*
 * Keeps the list of animators and advances them in the runtime's late phase. OnCreate registers
 * Step with the runtime, Step passes the frame's game ticks to each listed animator, and OnDestroy
 * undoes both the registration and the list.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

AnimatorSystem& AnimatorSystem::Current() { return RuntimeService<AnimatorSystem>("[Animators]"); }

void AnimatorSystem::OnCreate() {
    systemId_ = gameObject().scene().runtime().AddSystem(FramePhase::Late, [this] { Step(); });
}

void AnimatorSystem::OnDestroy() {
    if (systemId_) gameObject().scene().runtime().RemoveSystem(systemId_);
    systemId_ = 0;
    // Clears each animator's back pointer before dropping it from the list, so none keeps pointing
    // at a destroyed system.
    animators_.ForEachPresentAtStart([this](Component& c) {
        static_cast<Animator&>(c).system_ = nullptr;
        animators_.Remove(c);
    });
}

void AnimatorSystem::Add(Animator& animator) { animators_.Add(animator); }

void AnimatorSystem::Remove(Animator& animator) { animators_.Remove(animator); }

void AnimatorSystem::Step() {
    int64_t delta = gameObject().scene().runtime().time().deltaGameTicks;
    if (delta <= 0) return;
    // Events may switch animators on and off: one switched on during the pass waits for the next frame.
    animators_.ForEachPresentAtStart([delta](Component& c) { static_cast<Animator&>(c).Advance(delta); });
}

}  // namespace Engine
