#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/assembly/KelvaranPopupManager.h"

namespace Kelvaran::Core {

// A popup of the current runtime's scene, found even while hidden; none when the scene has none.
// The one found is kept while it lives in that runtime: the wiring asks for popups many times in a
// frame (an upload reads dozens of columns), and a search walks the whole scene.
template <class Popup>
Popup* FindScenePopup() {
    if (!Engine::Runtime::HasCurrent()) return nullptr;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    static Engine::Handle<Popup> found;
    if (Popup* kept = found.Get(); kept && !kept->IsBeingDestroyed() && &kept->gameObject().scene().runtime() == &runtime)
        return kept;
    // The registry holds most popups: asking it spares a walk of the whole scene.
    Popup* registered = KelvaranPopupManager::FindOfClass<Popup>();
    if (registered && !registered->IsBeingDestroyed() && &registered->gameObject().scene().runtime() == &runtime)
        found = registered;
    else
        found = runtime.FindObjectOfType<Popup>(true);
    return found.Get();
}

}  // namespace Kelvaran::Core
