#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/TimelineAsset.h"
#include "game/common/Result.h"

namespace Kelvaran::Core {

// An offer scenario's timeline as authored in the game data, and which scene object each of its
// tracks plays on ("controller", "speaker", "speakerAnimator", "camera"; empty: none).
struct ScenarioTimeline {
    struct Binding {
        const Engine::TimelineTrack* track;
        std::string role;
    };

    int32_t scenarioIndex = 0;
    std::shared_ptr<Engine::TimelineAsset> asset;
    std::vector<Binding> bindings;

    static constexpr std::string_view kFolder = "Kelvaran/Assets/Scenarios";
    // "Scenario_001" ...
    static std::string FileName(int32_t scenarioIndex);
    // A file's text; the error names the track or clip that does not read.
    static Result<ScenarioTimeline> Read(std::string_view text);
    // The shipped timeline of that scenario.
    static Result<ScenarioTimeline> Load(int32_t scenarioIndex);
};

}  // namespace Kelvaran::Core
