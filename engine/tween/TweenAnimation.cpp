/*
 * Holds one tween for a scene object and passes playback calls on to it; without a tween they do
 * nothing.
 */
#include "engine/tween/TweenAnimation.h"

namespace Engine {

void TweenAnimation::SetTween(std::shared_ptr<Tween> tween, bool autoPlay) {
    // Ends the replaced tween, which the manager would otherwise keep stepping.
    if (tween_) tween_->Kill();
    tween_ = std::move(tween);
    if (!tween_) return;
    // Without this the tween would be killed on completion, and Restart or PlayBackwards would
    // then do nothing.
    tween_->SetAutoKill(false).SetTarget(*this);
    // Tweens are created playing, so waiting needs an explicit pause.
    if (!autoPlay) tween_->Pause();
}

void TweenAnimation::Play() {
    if (tween_) tween_->Play();
}
void TweenAnimation::PlayForward() {
    if (tween_) tween_->PlayForward();
}
void TweenAnimation::PlayBackwards() {
    if (tween_) tween_->PlayBackwards();
}
void TweenAnimation::Restart() {
    if (tween_) tween_->Restart();
}
void TweenAnimation::Rewind() {
    if (tween_) tween_->Rewind();
}
void TweenAnimation::Pause() {
    if (tween_) tween_->Pause();
}
void TweenAnimation::Complete() {
    if (tween_) tween_->Complete();
}

void TweenAnimation::OnDestroy() {
    if (tween_) tween_->Kill();
}

}  // namespace Engine
