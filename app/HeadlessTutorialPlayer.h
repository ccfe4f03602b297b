#pragma once

#include <string>

#include "app/CachedLookup.h"
#include "game/quests/GuideTutorialManager.h"

// Plays the guided tutorial in a headless run as a new player would: reads each dialogue line,
// taps it away once it is typed, presses the highlighted button through its circle, taps a
// spotlight away and walks when asked to. Each step and tap is one "[screen]" or "[player]" line.
class HeadlessTutorialPlayer {
public:
    // Looks at the tutorial once and takes the step it asks for; call after every frame.
    void Act(Engine::Runtime& runtime);

private:
    void Walk(bool walking);

    CachedLookup<Kelvaran::Core::GuideTutorialManager> _tutorials;
    std::string _step;
    int _framesOnStep = 0;
    bool _walking = false;
};
