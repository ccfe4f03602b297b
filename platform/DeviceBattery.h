#pragma once

#include <cstdint>

namespace Platform {

// The device's battery as the operating system reports it: the charge (0 to 1) and whether it is
// charging. There is no battery to ask here, so the values are plain state that tests and the
// program set; every read is counted so that callers' polling can be checked.
class DeviceBattery {
public:
    // The charge from 0 (empty) to 1 (full); 1 until set.
    static float Level();
    static bool IsCharging();

    // Values outside 0..1 are clamped; a value that is not a number is refused with a log line.
    static void SetLevel(float level);
    static void SetCharging(bool charging);

    // Reads of Level since the start or the last Reset.
    static int64_t LevelReadCount();
    // Full, not charging, no reads counted (tests).
    static void Reset();
};

}  // namespace Platform
