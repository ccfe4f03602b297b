#pragma once

#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Object.h"
#include "game/stage/EmotionBubbleType.h"
#include "game/stage/ScenarioClip.h"

namespace Kelvaran::Core {

// Pops the offer's emotion bubble over the track's character while the clip plays. When a loop
// brings the timeline back to the clip, the bubble shows again only with `loop` set.
class EmotionalBehaviour : public Engine::PlayableBehaviour {
public:
    // A start this close to the last one counts as the same moment coming round again.
    static constexpr double kSameStartSeconds = 0.5;

    EmotionBubbleType bubbleType = EmotionBubbleType::Exclamation;
    bool loop = false;

    void OnBehaviourPlay(const Engine::PlayableContext& context) override;
    void OnBehaviourPause(const Engine::PlayableContext& context) override;

private:
    Engine::Handle<Engine::TimelinePlayer> _director;
    bool _played = false;
    double _startTime = 0.0;
};

using EmotionalClip = ScenarioClip<EmotionalBehaviour>;

}  // namespace Kelvaran::Core
