/*
 * Holds one battery state for the whole process in a function-local static, which the setters
 * change and the getters read.
 */
#include "platform/DeviceBattery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Platform {

namespace {
struct BatteryState {
    float level = 1.0f;
    bool charging = false;
    int64_t levelReads = 0;
};
BatteryState& State() {
    static BatteryState state;
    return state;
}
}  // namespace

float DeviceBattery::Level() {
    ++State().levelReads;
    return State().level;
}

bool DeviceBattery::IsCharging() { return State().charging; }

void DeviceBattery::SetLevel(float level) {
    // std::clamp compares with less-than, and a NaN fails both comparisons, so it would pass
    // through unchanged; it is refused first and the old level stays.
    if (std::isnan(level)) {
        Engine::Log::Warning("DeviceBattery: a battery level that is not a number was refused");
        return;
    }
    State().level = std::clamp(level, 0.0f, 1.0f);
}

void DeviceBattery::SetCharging(bool charging) { State().charging = charging; }

int64_t DeviceBattery::LevelReadCount() { return State().levelReads; }

void DeviceBattery::Reset() { State() = BatteryState{}; }

}  // namespace Platform
