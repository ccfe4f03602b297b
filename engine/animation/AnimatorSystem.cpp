#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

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
    for (Animator* a : animators_) a->system_ = nullptr;
    animators_.clear();
}

void AnimatorSystem::Add(Animator& animator) {
    auto at = std::lower_bound(animators_.begin(), animators_.end(), &animator, [](const Animator* x, const Animator* y) {
        return x->creationIndex() < y->creationIndex();
    });
    if (at != animators_.end() && *at == &animator) return;
    animators_.insert(at, &animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it != animators_.end()) animators_.erase(it);
}

void AnimatorSystem::Step() {
    int64_t delta = gameObject().scene().runtime().time().deltaGameTicks;
    if (delta <= 0) return;
    // Events may switch animators on and off: walk a copy, skipping those that left.
    std::vector<Animator*> current = animators_;
    for (Animator* a : current) {
        if (a->system_ != this || !std::binary_search(animators_.begin(), animators_.end(), a,
                                                      [](const Animator* x, const Animator* y) {
                                                          return x->creationIndex() < y->creationIndex();
                                                      }))
            continue;
        a->Advance(delta);
    }
}

}  // namespace Engine
