#pragma once

#include <string>

#include "app/CachedLookup.h"
#include "app/WaitingScreens.h"
#include "game/quests/GuideTutorialManager.h"

// Plays the guided tutorial in a headless run as a new player would: reads each dialogue line,
// taps it away once it is typed, presses the highlighted button through its circle, taps a
// spotlight away, walks when asked to, and closes what a step waits on (summon results, a new
// hero, the rewards). Each step is one "[screen]" line, each tap one "[player]" line.
class HeadlessTutorialPlayer {
public:
    // Looks at the tutorial once and takes the step it asks for; call after every frame.
    void Act(Engine::Runtime& runtime);

private:
    void AnnounceStep(const Kelvaran::Core::GuideTutorialManager& tutorials);
    void Walk(bool walking);

    CachedLookup<Kelvaran::Core::GuideTutorialManager> _tutorials;
    WaitingScreens _waiting;
    std::string _step;
    int _framesOnStep = 0;
    bool _walking = false;
};
