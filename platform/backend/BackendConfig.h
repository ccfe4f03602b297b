#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

namespace Platform {

using BackendClock = std::function<std::chrono::system_clock::time_point()>;
using BackendLog = std::function<void(std::string_view)>;

struct BackendConfig {
    // Folder of the service's SQLite file ("backend.sqlite").
    std::filesystem::path dataFolder;
    // Folder holding one sub-folder per chart folder number, e.g. <chartRoot>/1741/Mail.json.
    std::filesystem::path chartRoot;
    // Server time and the request clock; tests step it. Empty means the system clock. The notification
    // thread reads it too, so it must be safe to call from another thread.
    BackendClock clock;
    // Receives the service's log lines (also from the notification thread). Tokens never reach it.
    BackendLog log;
    std::chrono::hours accessTokenLifetime{24};
    std::chrono::hours refreshTokenLifetime{24 * 30};
    // How often the notification thread looks for events written by an operator command in another process.
    std::chrono::milliseconds realtimePollInterval{250};
};

}  // namespace Platform
