#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Platform {

// Hands parameterless actions from another thread (the realtime notifications) to the main thread,
// which runs them one at a time, oldest first.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs the oldest action; false when none was queued.
    bool RunOne();
    std::size_t Size() const;

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
};

}  // namespace Platform
