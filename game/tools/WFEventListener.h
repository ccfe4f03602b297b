#pragma once

#include "game/tools/WFEventListenerBase.h"

namespace Wrenfold::Tools {

// A listener of the event record type T. A component that listens to several record types derives
// from one WFEventListener<T> per type.
template <class T>
class WFEventListener : public WFEventListenerBase {
public:
    // Receives the dispatch's own copy of the record.
    virtual void OnWFEvent(const T& eventType) = 0;
};

}  // namespace Wrenfold::Tools
