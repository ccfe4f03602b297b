#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Time.h"

namespace Engine {

TweenManager& TweenManager::Current() { return RuntimeService<TweenManager>("[Tweens]"); }

void TweenManager::OnCreate() {
    systemId_ = gameObject().scene().runtime().AddSystem(FramePhase::Late, [this] { Step(); });
}

void TweenManager::OnDestroy() {
    if (systemId_) gameObject().scene().runtime().RemoveSystem(systemId_);
    systemId_ = 0;
    tweens_.clear();
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->IsActive() && !t->isSequenced();
    }));
}

void TweenManager::KillAll() {
    auto all = tweens_;
    for (auto& t : all) t->Kill();
    if (!stepping_) tweens_.clear();
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    int killed = 0;
    auto all = tweens_;
    for (auto& t : all)
        if (t->IsActive() && !t->isSequenced() && t->Targets(target)) {
            t->Kill(complete);
            ++killed;
        }
    return killed;
}

void TweenManager::Step() {
    // The clocks' exact steps, not the rounded float deltas.
    const TimeState& time = gameObject().scene().runtime().time();
    const double game = TicksToSeconds(time.deltaGameTicks);
    const double real = TicksToSeconds(time.deltaRealTicks);
    // Tweens made by callbacks during this step start with the next frame: they are added after
    // the ones walked here, by index since an add may move the list.
    stepping_ = true;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *tweens_[i];
        if (!t.IsActive() || t.isSequenced()) continue;
        if (t.TargetGone()) {
            t.Kill();
            continue;
        }
        t.Advance(t.isRealTime() ? real : game);
    }
    stepping_ = false;
    std::erase_if(tweens_, [](const auto& t) { return !t->IsActive() || t->isSequenced(); });
}

}  // namespace Engine
