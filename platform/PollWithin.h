#pragma once

#include <chrono>
#include <functional>

namespace Platform {

// For the end of the app, when no frame polls again: calls `poll`, then asks `done`, again every few
// milliseconds until `done` holds or `limit` has passed on the steady clock. Answers whether it held.
bool PollWithin(std::chrono::milliseconds limit, const std::function<void()>& poll, const std::function<bool()>& done);

}  // namespace Platform
