#pragma once

#include <string>

namespace Platform {

// One call made to an analytics stand-in, kept so tests can check what the game sent.
struct AnalyticsCall {
    std::string operation;  // "LogEvent", "SetCustomerUserId", "LogAdRevenue", "SubscribePush" ...
    std::string argument;   // the event name, the user id ...; never a push token
    bool accepted = true;   // false: the stand-in was told to ignore it (tracking stopped)

    bool operator==(const AnalyticsCall&) const = default;
};

}  // namespace Platform
