#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PlayableBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/stage/ScenarioClip.h"

namespace Kelvaran::Core {

// Points the scenario camera at up to three targets when the clip starts.
class CameraFocusBehaviour : public Engine::PlayableBehaviour {
public:
    std::vector<Engine::Handle<Engine::Transform>> targets;
    bool isInstant = false;
    float smoothValue = 0.0f;  // above 0: the camera's follow smoothness on both axes
    // The clip's references to its targets, resolved through the timeline player when the graph
    // is built; those that name nothing are left out.
    std::array<std::string, 3> targetReferences;

    void OnPlayableCreate(const Engine::PlayableContext& context) override;
    void OnBehaviourPlay(const Engine::PlayableContext& context) override;
};

// The clip asset names its targets by exposed reference.
struct CameraFocusClip : ScenarioClip<CameraFocusBehaviour> {
    std::string target1, target2, target3;

    std::unique_ptr<Engine::PlayableBehaviour> CreatePlayable() const {
        auto behaviour = std::make_unique<CameraFocusBehaviour>(behaviourTemplate);
        behaviour->targetReferences = {target1, target2, target3};
        return behaviour;
    }
};

}  // namespace Kelvaran::Core
