#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string_view>

#include "game/tools/DateTimeText.h"
#include "platform/backend/BackendConfig.h"

namespace Scenario {

// A server clock the test sets and moves: it stands still between moves, so the game's server
// times are exact. Safe to read from the backend's notification thread.
class ServerClock {
public:
    explicit ServerClock(std::string_view startUtc) { Set(startUtc); }

    void Set(std::string_view utc) {
        const auto instant = Kelvaran::Core::DateTimeText::ParseInstant(utc, std::chrono::minutes{0});
        _ms->store(std::chrono::duration_cast<std::chrono::milliseconds>(instant->time_since_epoch()).count());
    }
    void Advance(std::chrono::milliseconds by) { _ms->fetch_add(by.count()); }

    Platform::BackendClock Link() const {
        return [ms = _ms] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms->load())); };
    }

private:
    std::shared_ptr<std::atomic<int64_t>> _ms = std::make_shared<std::atomic<int64_t>>(0);
};

}  // namespace Scenario
