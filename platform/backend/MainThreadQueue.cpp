/*
 * Passes queued actions between threads through a mutex-guarded deque, first in, first out.
 */
#include "platform/backend/MainThreadQueue.h"

namespace Platform {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(_mutex);
    _actions.push_back(std::move(action));
}

bool MainThreadQueue::RunOne() {
    std::function<void()> action;
    {
        // The lock ends before the action runs, so an action may call Post itself without
        // deadlocking.
        std::lock_guard lock(_mutex);
        if (_actions.empty()) {
            return false;
        }
        action = std::move(_actions.front());
        _actions.pop_front();
    }
    if (action) {
        action();
    }
    return true;
}

std::size_t MainThreadQueue::Size() const {
    std::lock_guard lock(_mutex);
    return _actions.size();
}

}  // namespace Platform
