#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace Platform {

// Time limits of one request: the connection, each read and write, and the whole request. The
// answer is handed over by `total` at the latest, whatever the peer does.
struct RequestLimits {
    std::chrono::milliseconds connect{3000};
    std::chrono::milliseconds read{3000};
    std::chrono::milliseconds total{3000};
};

struct PublisherConfig {
    // The publisher service's base address ("https://gate.example.com" or with a path prefix).
    // Empty: no network at all; a local responder answers that the game is open and current.
    std::string baseAddress;
    // The gate request waits 3 seconds, as the player waits on it.
    RequestLimits gateLimits{};
    // Nothing waits on the user check and the game logs, but they still end.
    RequestLimits backgroundLimits{std::chrono::milliseconds(5000), std::chrono::milliseconds(10000),
                                   std::chrono::milliseconds(15000)};
    // A larger answer is cut off and counts as a failure.
    std::size_t maxReplyBytes = 1 << 20;
    // Addresses taken from the service's replies must be https. Test hosts on this machine may be
    // allowed plain http; never in a shipped configuration.
    bool allowLoopbackHttp = false;
};

}  // namespace Platform
