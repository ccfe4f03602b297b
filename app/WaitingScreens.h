#pragma once

#include "app/CachedLookup.h"
#include "game/assembly/KelvaranPopupManager.h"

// What the game shows to be acknowledged before play goes on (a new hero or skill presented, the
// request for a rating, a summon's results, the rewards), closed by its own button as a player would.
class WaitingScreens {
public:
    // Closes the first of them that shows; true when it tapped.
    bool CloseOne(Engine::Runtime& runtime);

private:
    CachedLookup<Kelvaran::Core::KelvaranPopupManager> _popups;
};
