#pragma once

#include "engine/animation/PlayableBehaviour.h"
#include "game/stage/ScenarioClip.h"

namespace Kelvaran::Core {

// Repeats its stretch of the timeline: each pass over its end goes back to where it started,
// until something else moves the time.
class LoopBehaviour : public Engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(const Engine::PlayableContext& context) override;
    void OnBehaviourPause(const Engine::PlayableContext& context) override;

private:
    double _startTime = 0.0;
};

using LoopClip = ScenarioClip<LoopBehaviour>;

}  // namespace Kelvaran::Core
