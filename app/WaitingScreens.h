#pragma once

#include "app/CachedLookup.h"
#include "game/assembly/KelvaranPopupManager.h"

// What stands between the player and the game: power save (woken by a touch), and what the game
// shows to be acknowledged (the offline reward, collected; the daily reward, claimed; a new hero
// or skill presented, the request for a rating, a dungeon's, a summon's or a levelling's results, the rewards),
// each through its own button as a player would.
class WaitingScreens {
public:
    // Closes the first of them that shows; true when it tapped.
    bool CloseOne(Engine::Runtime& runtime);

private:
    CachedLookup<Kelvaran::Core::KelvaranPopupManager> _popups;
};
