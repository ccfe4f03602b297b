#pragma once

#include "game/data/SaveAndLoadManager.h"
#include "game/data/SaveBindings.h"
#include "game/data/ServerManager.h"

namespace Kelvaran::Core {

// Connects the save keys and backend columns to the managers that own them, and the backend layer's
// hooks to the managers that answer them. Owners that are not part of the game yet stay unbound
// (SaveAndLoadManager::UnwiredFields lists them).
struct SaveWiring {
    static void BindOwners(SaveBindings& bindings);
    static void BindServerHooks(ServerManager::Hooks& hooks);
    static void BindSaveHooks(SaveAndLoadManager::Hooks& hooks);
};

}  // namespace Kelvaran::Core
