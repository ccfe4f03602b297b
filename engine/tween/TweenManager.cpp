#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Time.h"

namespace Engine {

TweenManager& TweenManager::Current() { return RuntimeService<TweenManager>("[Tweens]"); }

TweenManager::~TweenManager() {
    for (auto& t : tweens_) Forget(*t);
}

void TweenManager::OnCreate() {
    systemId_ = gameObject().scene().runtime().AddSystem(FramePhase::Late, [this] { Step(); });
    destroyedSeen_ = Object::DestroyedCount();
}

void TweenManager::OnDestroy() {
    if (systemId_) gameObject().scene().runtime().RemoveSystem(systemId_);
    systemId_ = 0;
    for (auto& t : tweens_) Forget(*t);
    tweens_.clear();
    playing_.clear();
}

void TweenManager::Forget(Tween& tween) {
    tween.manager_ = nullptr;
    tween.listedPlaying_ = false;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween || tween->manager_) return;
    tween->manager_ = this;
    tween->order_ = nextOrder_++;
    tweens_.push_back(tween);
    if (tween->IsPlaying()) Wake(*tween);
}

void TweenManager::Wake(Tween& tween) {
    if (tween.listedPlaying_ || !tween.IsActive() || tween.isSequenced()) return;
    tween.listedPlaying_ = true;
    auto at = std::upper_bound(playing_.begin(), playing_.end(), tween.order_,
                               [](uint64_t order, const Tween* t) { return order < t->order_; });
    // One woken before the walk's place is not stepped this frame, as in a walk of every tween.
    if (stepping_ && static_cast<size_t>(at - playing_.begin()) <= cursor_) ++cursor_;
    playing_.insert(at, &tween);
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->IsActive() && !t->isSequenced();
    }));
}

void TweenManager::KillAll() {
    auto all = tweens_;
    for (auto& t : all) t->Kill();
    if (!stepping_) Drop();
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

void TweenManager::StepOne(Tween& t, double game, double real) {
    if (!t.IsActive() || t.isSequenced()) return;
    if (t.TargetGone()) {
        t.Kill();
        return;
    }
    t.Advance(t.isRealTime() ? real : game);
}

void TweenManager::Step() {
    // The clocks' exact steps, not the rounded float deltas.
    const TimeState& time = gameObject().scene().runtime().time();
    const double game = TicksToSeconds(time.deltaGameTicks);
    const double real = TicksToSeconds(time.deltaRealTicks);
    // Tweens made by callbacks during this step start with the next frame.
    stepping_ = true;
    stepEnd_ = nextOrder_;
    const uint64_t destroyed = Object::DestroyedCount();
    if (destroyed != destroyedSeen_) {
        // A paused tween may have lost its target: walk them all, by index since an add may move the list.
        destroyedSeen_ = destroyed;
        const size_t count = tweens_.size();
        for (size_t i = 0; i < count; ++i) StepOne(*tweens_[i], game, real);
    } else {
        // A paused tween's step does nothing, so only the playing ones are walked.
        for (cursor_ = 0; cursor_ < playing_.size() && playing_[cursor_]->order_ < stepEnd_; ++cursor_)
            StepOne(*playing_[cursor_], game, real);
    }
    stepping_ = false;
    Drop();
}

void TweenManager::Drop() {
    std::erase_if(playing_, [](Tween* t) {
        if (t->IsPlaying() && !t->isSequenced()) return false;
        t->listedPlaying_ = false;
        return true;
    });
    if (!std::exchange(leaving_, false)) return;
    std::erase_if(tweens_, [this](const auto& t) {
        if (t->IsActive() && !t->isSequenced()) return false;
        Forget(*t);
        return true;
    });
}

}  // namespace Engine
