#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Platform {

// The service's time texts: ISO 8601 in UTC with milliseconds and the marker "Z",
// for example "2026-12-26T09:00:14.123Z".
class UtcTimeText {
public:
    static std::string Format(std::chrono::system_clock::time_point time);
    static std::int64_t ToMilliseconds(std::chrono::system_clock::time_point time);
};

}  // namespace Platform
