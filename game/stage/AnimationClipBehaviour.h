#pragma once

#include <string>

#include "engine/animation/PlayableBehaviour.h"
#include "game/stage/AnimationClipType.h"
#include "game/stage/ScenarioClip.h"

namespace Kelvaran::Core {

// Drives the track's animator: without a clip it sets the flag named after clipType to value
// (and, with autoToggle, back at the clip's end); with a clip it plays the state of that name.
// Either way the animator then runs at animationSpeed (not restored afterwards).
class AnimationClipBehaviour : public Engine::PlayableBehaviour {
public:
    std::string clip;  // an animator state's name; empty: a flag
    AnimationClipType clipType = AnimationClipType::Alive;
    bool autoToggle = false;
    bool value = false;
    float animationSpeed = 1.0f;

    void OnBehaviourPlay(const Engine::PlayableContext& context) override;
    void OnBehaviourPause(const Engine::PlayableContext& context) override;
};

using AnimationClipClip = ScenarioClip<AnimationClipBehaviour>;

}  // namespace Kelvaran::Core
