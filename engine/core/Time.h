#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

// Clocks keep whole ticks so that 60 simulated frames are exactly one second and
// the 0.02 s fixed step is exact as well.
inline constexpr int64_t kTicksPerSecond = 3'000'000;
inline constexpr int64_t kFixedStepTicks = kTicksPerSecond / 50;  // 0.02 s
inline constexpr int64_t kSimulatedFrameTicks = kTicksPerSecond / 60;

inline constexpr int64_t SecondsToTicks(double seconds) {
    double t = seconds * static_cast<double>(kTicksPerSecond);
    return static_cast<int64_t>(t < 0 ? t - 0.5 : t + 0.5);
}
inline constexpr double TicksToSeconds(int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

// Where a frame's real time comes from.
class Clock {
public:
    virtual ~Clock() = default;
    // Real ticks that passed since the previous frame.
    virtual int64_t AdvanceFrame() = 0;
};

// Each frame is exactly 1/60 s of real time: tests and headless runs are exact and fast.
class SimulatedClock final : public Clock {
public:
    int64_t AdvanceFrame() override { return kSimulatedFrameTicks; }
};

// Interactive runs follow the wall clock.
class WallClock final : public Clock {
public:
    WallClock();
    int64_t AdvanceFrame() override;

private:
    std::chrono::steady_clock::time_point last_;
};

// The frame's time facts. One set per runtime, read through the static accessors.
struct TimeState {
    int64_t frameCount = 0;
    int64_t realTicks = 0;         // real time since start
    int64_t gameTicks = 0;         // game time since start (scaled)
    int64_t deltaRealTicks = 0;    // this frame
    int64_t deltaGameTicks = 0;    // this frame
    int64_t fixedAccumulator = 0;  // game ticks waiting for a fixed step
    int64_t fixedStepCount = 0;
    float timeScale = 1.0f;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(TicksToSeconds(kFixedStepTicks)); }
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static int64_t frameCount();
    static int64_t gameTicks();
    static int64_t realTicks();
    static float timeScale();
    static void setTimeScale(float scale);
};

}  // namespace Engine
