#pragma once

#include "game/tools/WFEventManager.h"

namespace Wrenfold::Tools {

// How listeners subscribe: as a rule when they are enabled or created, and unsubscribe when they are
// disabled, destroyed or closed. Call with the record type: WFEventStartListening<DataEvent>(this).
struct EventRegister {
    template <class T>
    static void WFEventStartListening(WFEventListener<T>* listener) {
        WFEventManager::AddListener<T>(listener);
    }
    template <class T>
    static void WFEventStopListening(WFEventListener<T>* listener) {
        WFEventManager::RemoveListener<T>(listener);
    }
};

}  // namespace Wrenfold::Tools
