/*
 * Keeps a tween's place on its timeline and turns each change of place into drawing and callbacks.
 * Advance, Goto, Restart, Rewind, Complete and SequencedMoveTo all go through MoveTo, which clamps
 * the position, reads start values once, draws loop by loop and then reports completion or rewind.
 * Callbacks and a vanished target can kill the tween inside MoveTo, so callers check killed_ again
 * before they start it playing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {
// Frame steps of 1/60 s do not add up to round seconds in binary; a tween that is this close to
// its end or its start is there.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// Only a start has to reach the manager; a tween that stops is taken off the playing list by Drop
// at the end of the step.
void Tween::SetPlaying(bool playing) {
    playing_ = playing;
    if (playing && manager_) manager_->Wake(*this);
}

void Tween::NoteLeaving() {
    if (manager_) manager_->NoteLeaving();
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 (endless) and 0 becomes 1, so other code can test loops_ < 0.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    hasTarget_ = true;
    target_ = target.LifeToken();
    return *this;
}

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return duration_ * loops_;
}

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullDuration() : duration_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(position_);
    int loop;
    double local;
    Locate(position_, loop, local);
    return static_cast<float>(local);
}

int Tween::CompletedLoops() const {
    if (duration_ <= 0) return complete_ ? loops_ : 0;
    // The small addend counts a loop whose end was missed by rounding: 1.9999999999 runs give 2,
    // not 1.
    int done = static_cast<int>(std::floor(position_ / duration_ + 1e-9));
    return loops_ < 0 ? done : std::min(done, loops_);
}

float Tween::EasedFraction(double local) const {
    float f = duration_ > 0 ? static_cast<float>(local / duration_) : 1.0f;
    return EaseCurve::Evaluate(ease_, f);
}

void Tween::Locate(double position, int& loop, double& local) const {
    if (duration_ <= 0) {
        loop = 0;
        local = position > 0 || complete_ ? duration_ : 0.0;
        return;
    }
    // The exact end belongs to the last loop. With 3 loops of 2 s, position 6 gives loop 2, local
    // 2; the division below would give loop 3, local 0.
    if (loops_ > 0 && position >= FullDuration()) {
        loop = loops_ - 1;
        local = duration_;
        return;
    }
    loop = static_cast<int>(std::floor(position / duration_));
    local = position - loop * duration_;
}

void Tween::RenderSegment(int loop, double from, double to, bool fire) {
    // Odd loops of a yoyo run from end to start: in loop 1 of a 2 s tween, local 0.5 is drawn at
    // 1.5.
    bool mirrored = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    if (mirrored) RenderLocal(duration_ - from, duration_ - to, fire);
    else RenderLocal(from, to, fire);
}

void Tween::MoveTo(double position, bool fire) {
    if (killed_) return;
    // Checked before OnStartup and any drawing, since getters and setters may hold plain pointers
    // to the target.
    if (TargetGone()) {
        Kill();
        return;
    }
    double full = FullDuration();
    position = std::clamp(position, 0.0, full);
    if (position >= full - kTimeEpsilon) position = full;
    if (position <= kTimeEpsilon) position = 0.0;
    // started_ is not cleared by Restart or Rewind, so a replay keeps the start values read the
    // first time.
    if (!started_) {
        started_ = true;
        OnStartup();
    }
    double old = position_;
    position_ = position;

    if (duration_ <= 0) {
        // An instant tween: played forward it jumps to its end, anything else shows its start.
        bool toEnd = fire && !backwards_;
        RenderLocal(toEnd ? 0.0 : duration_, toEnd ? duration_ : 0.0, fire);
        position_ = 0;
        if (!toEnd) {
            complete_ = false;
        } else if (!complete_) {
            complete_ = true;
            playing_ = false;
            if (onUpdate_) onUpdate_();
            if (onStepComplete_) onStepComplete_();
            if (onComplete_) onComplete_();
            if (autoKill_) Kill();
        }
        return;
    }

    int oldLoop, newLoop;
    double oldLocal, newLocal;
    Locate(old, oldLoop, oldLocal);
    Locate(position, newLoop, newLocal);
    if (newLoop == oldLoop) {
        RenderSegment(newLoop, oldLocal, newLocal, fire);
    } else if (newLoop > oldLoop) {
        RenderSegment(oldLoop, oldLocal, duration_, fire);
        // Fires once per loop boundary passed: with 1 s loops, a move from 0.5 to 2.25 fires
        // twice. The last loop has no boundary after it, so its step callback comes with
        // reachedEnd below.
        for (int l = oldLoop; l < newLoop; ++l)
            if (fire && onStepComplete_) onStepComplete_();
        RenderSegment(newLoop, 0.0, newLocal, fire);
    } else {
        RenderSegment(oldLoop, oldLocal, 0.0, fire);
        RenderSegment(newLoop, duration_, newLocal, fire);
    }
    if (fire && onUpdate_) onUpdate_();

    // Testing the old position too makes completion fire only on the move that arrives, not while
    // the tween rests at its end.
    bool reachedEnd = loops_ > 0 && position >= full && old < full;
    bool reachedStart = position <= 0 && old > 0;
    if (reachedEnd) {
        complete_ = true;
        playing_ = false;
        if (fire) {
            if (onStepComplete_) onStepComplete_();
            if (onComplete_) onComplete_();
            if (autoKill_) Kill();
        }
    } else if (position < full) {
        complete_ = false;
    }
    if (reachedStart && backwards_) {
        playing_ = false;
        if (fire && onRewind_) onRewind_();
    }
}

void Tween::Advance(double dt) {
    if (killed_ || !playing_) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    // The delay holds back forward play only. The time left over goes into the tween: delay 0.5
    // with 0.49 elapsed and a step of 0.03 moves it by 0.02.
    if (!backwards_ && delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    MoveTo(backwards_ ? position_ - dt : position_ + dt, true);
}

void Tween::Play() {
    if (killed_) return;
    SetPlaying(true);
}

void Tween::Pause() { playing_ = false; }

void Tween::PlayForward() {
    if (killed_) return;
    backwards_ = false;
    SetPlaying(!complete_);
}

void Tween::PlayBackwards() {
    if (killed_) return;
    backwards_ = true;
    // complete_ is tested as well because an instant tween keeps position_ at 0 even when it is
    // complete.
    SetPlaying(position_ > 0 || complete_);
}

void Tween::Restart() {
    if (killed_) return;
    backwards_ = false;
    complete_ = false;
    delayElapsed_ = 0.0;
    MoveTo(0.0, false);
    SetPlaying(!killed_);
}

void Tween::Rewind() {
    if (killed_) return;
    // Read before the reset below clears complete_. MoveTo runs silently here, so onRewind is
    // called by hand.
    bool moved = position_ > 0 || complete_;
    playing_ = false;
    complete_ = false;
    delayElapsed_ = 0.0;
    MoveTo(0.0, false);
    if (moved && onRewind_) onRewind_();
}

void Tween::Complete() {
    if (killed_ || loops_ < 0) return;
    delayElapsed_ = delay_;
    // Already at the end: a second call must not fire onComplete again.
    if (complete_ && position_ >= FullDuration()) return;
    bool wasBackwards = backwards_;
    backwards_ = false;
    MoveTo(FullDuration() + (duration_ <= 0 ? 1.0 : 0.0), true);
    if (!killed_) backwards_ = wasBackwards;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    // Complete may have killed the tween through autoKill_; without this check onKill would fire
    // twice. An endless tween ignores Complete and is simply killed.
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    NoteLeaving();
    if (onKill_) onKill_();
}

void Tween::Goto(float position, bool andPlay) {
    if (killed_) return;
    delayElapsed_ = delay_;
    MoveTo(position, false);
    SetPlaying(andPlay && !killed_);
}

double Tween::SequencedLength() const {
    // An endless tween counts as one loop so that the length stays finite: delay 0.5 and duration
    // 2 give 2.5, and with 3 loops 6.5.
    double loopsLength = (loops_ < 0 ? 1 : loops_) * duration_;
    return delay_ + loopsLength;
}

void Tween::SequencedMoveTo(double t, bool fire) {
    double p = t - delay_;
    if (p < 0) {
        // Still in its delay. A tween that has not started is left alone, so its start value is
        // not read too early.
        if (started_) MoveTo(0.0, false);
        return;
    }
    bool wasBackwards = backwards_;
    // The direction follows from the move itself, and MoveTo uses it to tell a rewind from forward
    // play; the tween's own setting is restored afterwards.
    backwards_ = p < position_;
    MoveTo(std::min(p, loops_ < 0 ? duration_ : FullDuration()), fire);
    backwards_ = wasBackwards;
}

}  // namespace Engine
