#pragma once

#include "app/CachedLookup.h"
#include "game/data/UpdatePopup.h"
#include "game/frame/TitleManager.h"
#include "game/assembly/KelvaranPopupManager.h"

// Plays the start of the game as a new or returning player would in a headless run: taps to
// start, signs in as a guest when no stored sign-in works, ticks the terms and agrees, types a
// generated nickname and confirms it; an update that may be skipped is skipped. Each step is a
// tap a finger could make (through the UI driver), taken once its screen is up and reachable.
class HeadlessPlayer {
public:
    // Looks at the scene once and takes the step its screen asks for; call after every frame.
    void Act(Engine::Runtime& runtime);

private:
    CachedLookup<Kelvaran::Core::TitleManager> _title;
    CachedLookup<Kelvaran::Core::UpdatePopup> _updatePopup;
    CachedLookup<Kelvaran::Core::KelvaranPopupManager> _registry;
    bool _tappedStart = false;
    bool _choseGuest = false;
    bool _skippedUpdate = false;
    bool _confirmedGuest = false;
    bool _announcedAgree = false;
    bool _agreed = false;
    bool _named = false;
};
