#pragma once

#include <cstdint>

#include "app/HeadlessGoalPlayer.h"
#include "app/HeadlessPlayer.h"
#include "app/HeadlessTutorialPlayer.h"
#include "app/PlayerSummary.h"

// A new player's whole play in a headless run: the start-up, the tutorials, the guide's goals and
// the growing between them, with the summary lines of the pacing.
class HeadlessPlaythrough {
public:
    explicit HeadlessPlaythrough(uint64_t seed) : _goals(seed) {}
    // Looks at the screen after a frame and takes what step it asks for.
    void Act(Engine::Runtime& runtime) {
        _summary.Observe(runtime);
        _startUp.Act(runtime);
        _tutorials.Act(runtime);
        _goals.Act(runtime);
    }

private:
    HeadlessPlayer _startUp;
    HeadlessTutorialPlayer _tutorials;
    HeadlessGoalPlayer _goals;
    PlayerSummary _summary;
};
