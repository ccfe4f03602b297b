/*
 * Blocks the calling thread, polling and checking a condition at least once even when the limit is
 * zero.
 */
#include "platform/PollWithin.h"

#include <algorithm>
#include <thread>

namespace Platform {

bool PollWithin(std::chrono::milliseconds limit, const std::function<void()>& poll, const std::function<bool()>& done) {
    constexpr std::chrono::milliseconds kSpacing{2};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        poll();
        if (done()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        // Asks for no more than the time left: 1 ms instead of 2 when 1 ms remains.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kSpacing, deadline - now));
    }
}

}  // namespace Platform
