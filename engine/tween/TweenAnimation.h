#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

// An animation authored on a scene object: a tween kept for the life of the object, played,
// restarted, reversed and completed by the game. Built from code with its targets and timings;
// it waits paused unless it plays on start.
class TweenAnimation : public Component {
public:
    // The tween becomes this animation's: kept after completion, ended with the object.
    void SetTween(std::shared_ptr<Tween> tween, bool autoPlay = false);
    Tween* tween() const { return tween_.get(); }

    void Play();
    void PlayForward();
    void PlayBackwards();
    void Restart();
    void Rewind();
    void Pause();
    void Complete();
    bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }
    bool IsComplete() const { return tween_ && tween_->IsComplete(); }

    void OnDestroy() override;

private:
    std::shared_ptr<Tween> tween_;
};

}  // namespace Engine
