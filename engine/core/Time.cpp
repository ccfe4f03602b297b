/*
 * Measures real frame time in ticks and answers time queries from the current runtime's TimeState,
 * turning ticks into seconds only on reading.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

// The first frame is measured from construction.
WallClock::WallClock() : last_(std::chrono::steady_clock::now()) {}

int64_t WallClock::AdvanceFrame() {
    auto now = std::chrono::steady_clock::now();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last_).count();
    last_ = now;
    // Multiplying first keeps fractions of a second: 20,000,000 ns gives 60,000 ticks, where
    // dividing first would give 0.
    return ns * kTicksPerSecond / 1'000'000'000;
}

namespace {
const TimeState& State() { return Runtime::Current().time(); }
}  // namespace

float Time::deltaTime() {
    const TimeState& s = State();
    // Inside a fixed step the answer is 0.02 s, whatever the frame's own length.
    if (s.inFixedStep) return fixedDeltaTime();
    return static_cast<float>(TicksToSeconds(s.deltaGameTicks));
}
float Time::unscaledDeltaTime() { return static_cast<float>(TicksToSeconds(State().deltaRealTicks)); }
double Time::time() { return TicksToSeconds(State().gameTicks); }
double Time::unscaledTime() { return TicksToSeconds(State().realTicks); }
int64_t Time::frameCount() { return State().frameCount; }
int64_t Time::gameTicks() { return State().gameTicks; }
int64_t Time::realTicks() { return State().realTicks; }
float Time::timeScale() { return State().timeScale; }
void Time::setTimeScale(float scale) { Runtime::Current().SetTimeScale(scale); }

}  // namespace Engine
