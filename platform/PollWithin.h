#pragma once

#include <chrono>
#include <functional>

namespace Platform {

// For waits outside the frames (the end of the app, a simulated clock waiting on a peer): calls `poll`,
// then asks `done`, again every few milliseconds until `done` holds or `limit` has passed on the steady
// clock. Answers whether it held.
bool PollWithin(std::chrono::milliseconds limit, const std::function<void()>& poll, const std::function<bool()>& done);

}  // namespace Platform
