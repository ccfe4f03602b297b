/*
 * Turns a system clock time into fixed-width UTC text, going through whole milliseconds since
 * 1970.
 */
#include "platform/backend/UtcTimeText.h"

#include <fmt/format.h>

#include <ctime>

namespace Platform {

std::string UtcTimeText::Format(std::chrono::system_clock::time_point time) {
    auto millis = ToMilliseconds(time);
    std::int64_t seconds = millis / 1000;
    std::int64_t rest = millis % 1000;
    // Division rounds towards zero, so times before 1970 need a borrow: -1 ms gives 0 s and -1,
    // which becomes -1 s and 999, the text ending in 23:59:59.999Z.
    if (rest < 0) {
        rest += 1000;
        seconds -= 1;
    }
    std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&whole, &parts);
    // std::tm counts years from 1900 and months from 0.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", parts.tm_year + 1900, parts.tm_mon + 1,
                       parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, rest);
}

std::int64_t UtcTimeText::ToMilliseconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace Platform
