#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// What the game tells the publisher about the device it runs on.
struct DeviceFacts {
    std::string deviceUid;
    std::string model;
    std::string operatingSystem;
    int64_t systemMemoryMb = 0;
    std::string graphicsDeviceName;
    int64_t graphicsMemoryMb = 0;

    // The facts of this machine: its kernel and machine type, its memory; no graphics device
    // while the game runs without a window.
    static DeviceFacts Detect(std::string deviceUid);
};

}  // namespace Platform
