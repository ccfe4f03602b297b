#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

class TweenManager;

enum class LoopType { Restart, Yoyo };

// A timed change, advanced by the tween manager after the late updates. Its timeline is an
// optional delay followed by `loops` runs of `duration` seconds (loops -1: for ever). Game
// time by default; SetUpdate(true) moves it in real time, so it goes on at time scale 0.
// A tween with a target is killed once the target is destroyed. By default a tween is
// killed when it completes; authored animations keep theirs (SetAutoKill(false)).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings.
    Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
    Tween& SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; return *this; }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool realTime) { realTime_ = realTime; return *this; }
    Tween& SetAutoKill(bool autoKill) { autoKill_ = autoKill; return *this; }
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(Callback f) { onComplete_ = std::move(f); return *this; }
    Tween& OnStepComplete(Callback f) { onStepComplete_ = std::move(f); return *this; }
    Tween& OnRewind(Callback f) { onRewind_ = std::move(f); return *this; }
    Tween& OnUpdate(Callback f) { onUpdate_ = std::move(f); return *this; }
    Tween& OnKill(Callback f) { onKill_ = std::move(f); return *this; }

    // Control. Every operation on a killed tween does nothing.
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start (delay included) and playing forward.
    void Restart();
    // Back to the start, paused; onRewind when it was not already there.
    void Rewind();
    // Straight to the end (onComplete); ignored for endless loops.
    void Complete();
    void Kill(bool complete = false);
    // Moves to a point of the timeline (delay excluded) without callbacks.
    void Goto(float position, bool andPlay = false);

    // State.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    bool isRealTime() const { return realTime_; }
    float delay() const { return static_cast<float>(delay_); }
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    int loops() const { return loops_; }

    // Called by the manager once a frame with that frame's delta of the tween's clock.
    void Advance(double dt);
    bool isSequenced() const { return sequenced_; }
    bool TargetGone() const { return hasTarget_ && target_.expired(); }
    bool Targets(const Object& object) const {
        auto token = object.LifeToken();
        return hasTarget_ && !target_.owner_before(token) && !token.owner_before(target_);
    }

protected:
    Tween() = default;
    // Draws the state at a local time of one loop, 0..duration, in the playing direction.
    // `from` is where the previous drawing was; callbacks inside the loop fire when `fire`.
    virtual void RenderLocal(double from, double to, bool fire) = 0;
    // Before the first drawing: values to start from are read here.
    virtual void OnStartup() {}
    float EasedFraction(double local) const;
    Ease ease() const { return ease_; }

    double duration_ = 0.0;

private:
    friend class Sequence;
    friend class TweenManager;
    // Every change to playing goes through here: the manager steps only playing tweens.
    void SetPlaying(bool playing);
    // Tells the manager the tween leaves its list (killed, or taken by a sequence).
    void NoteLeaving();
    double FullDuration() const;  // delay excluded
    void MoveTo(double position, bool fire);
    void RenderSegment(int loop, double from, double to, bool fire);
    void Locate(double position, int& loop, double& local) const;
    // For a tween inside a sequence: `t` counts from the tween's place, its delay included.
    void SequencedMoveTo(double t, bool fire);
    double SequencedLength() const;

    Ease ease_ = Ease::OutQuad;
    double delay_ = 0.0;
    double delayElapsed_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    double position_ = 0.0;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool started_ = false;
    bool autoKill_ = true;
    bool realTime_ = false;
    bool sequenced_ = false;
    bool hasTarget_ = false;
    std::weak_ptr<const int> target_;
    // Set by the manager that steps the tween: its place in the manager's creation order, and
    // whether it is in the manager's list of playing tweens.
    TweenManager* manager_ = nullptr;
    uint64_t order_ = 0;
    bool listedPlaying_ = false;
    Callback onComplete_, onStepComplete_, onRewind_, onUpdate_, onKill_;
};

}  // namespace Engine
