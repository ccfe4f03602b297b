#pragma once

namespace Wrenfold::Tools {

// Base of every event listener. A listener that is destroyed while still subscribed takes itself off
// every list, so the bus never calls a listener that no longer exists.
class WFEventListenerBase {
public:
    WFEventListenerBase() = default;
    // A copy is a new listener with no subscriptions of its own.
    WFEventListenerBase(const WFEventListenerBase&) {}
    WFEventListenerBase& operator=(const WFEventListenerBase&) { return *this; }
    virtual ~WFEventListenerBase();
};

}  // namespace Wrenfold::Tools
