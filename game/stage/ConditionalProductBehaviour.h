#pragma once

#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Object.h"
#include "game/stage/ScenarioClip.h"

namespace Kelvaran::Core {

// The selection point of an offer scenario: its start opens the offer's three-choice popup (once
// per graph), and the timeline then waits on the clip until an ending is chosen.
class ConditionalProductBehaviour : public Engine::PlayableBehaviour {
public:
    double startTime = 0.0;  // the clip's start, written when the graph is built

    bool isPlayed() const { return _isPlayed; }

    void OnPlayableCreate(const Engine::PlayableContext& context) override { startTime = context.clip.start; }
    void OnBehaviourPlay(const Engine::PlayableContext& context) override;
    void OnBehaviourPause(const Engine::PlayableContext& context) override;

private:
    Engine::Handle<Engine::TimelinePlayer> _director;
    bool _isPlayed = false;
};

using ConditionalProductClip = ScenarioClip<ConditionalProductBehaviour>;

}  // namespace Kelvaran::Core
