#pragma once

#include <cstdint>

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Kelvaran::Core {

// One offer scenario: its number and the timeline player of its scene. The first two root tracks
// always play; from the third on, a track whose name holds "main" (any case) always plays, a track
// "Ending<n>" holds ending n, and any other track is muted once an ending is chosen.
class CPScenarioController : public Engine::Component {
public:
    // The skip lands this long before the selection clip, so that the clip's start is played.
    static constexpr double kSkipLeadSeconds = 0.01;

    int32_t scenarioIndex = 0;
    Engine::Handle<Engine::TimelinePlayer> scenarioDirector;

    // Every track unmuted, then the timeline plays from where it stands.
    void StartScenario();
    // Mutes the other endings, plays ending n from its earliest clip and offers the skip-to-end
    // button; false (logged) when the timeline has no clip of that ending.
    bool ChooseEnding(int32_t ending);
    // The skip-to-end button: the scenario closes and shows what was bought.
    void EndScenario();
    // A dialogue clip that closes the box.
    void CloseDialogue();
    // The timeline part of the offer's skip: just before the first selection clip of the "main"
    // track; false when the timeline has none.
    bool SkipToSelection();

private:
    void UnmuteAllTracks();
    Engine::TimelinePlayer* DirectorWithTimeline() const;
};

}  // namespace Kelvaran::Core
