#pragma once

#include <string>

#include "app/CachedLookup.h"
#include "game/data/UpdatePopup.h"
#include "game/frame/TitleManager.h"
#include "game/assembly/KelvaranPopupManager.h"

// Plays the start of the game as a new or returning player would in a headless run, by taps on
// what the screen shows: taps to start, signs in with the Google button when no stored sign-in
// works, ticks and accepts the terms and types a generated nickname; an update that may be
// skipped is skipped. Each step is taken once, when its screen is up.
class HeadlessPlayer {
public:
    // Looks at the scene once and takes the step its screen asks for; call after every frame.
    void Act(Engine::Runtime& runtime);

private:
    CachedLookup<Kelvaran::Core::TitleManager> _title;
    CachedLookup<Kelvaran::Core::UpdatePopup> _updatePopup;
    CachedLookup<Kelvaran::Core::KelvaranPopupManager> _registry;
    bool _tappedStart = false;
    bool _signedIn = false;
    bool _skippedUpdate = false;
    int _agreeSteps = 0;
    std::string _nickname;
    bool _named = false;
};
