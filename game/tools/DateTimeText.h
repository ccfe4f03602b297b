#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

namespace Kelvaran::Core {

// Time is kept in ticks of 100 ns, the resolution of the stored time texts (seven fraction digits).
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// An instant, on the UTC time line.
using UtcTime = std::chrono::sys_time<Ticks>;
// A wall-clock date and time without a zone: a KST value, or the device's local time.
using DateTime = std::chrono::local_time<Ticks>;

// A time text as written: its wall-clock date and time and, when it names one, its offset from UTC.
struct ParsedTimeText {
    DateTime wallClock;
    std::optional<std::chrono::minutes> utcOffset;
};

// The date and time texts the game reads and writes.
class DateTimeText {
public:
    // ISO 8601: "yyyy-MM-dd", optionally followed by "T" (or a blank) and "HH:mm", ":ss" and a
    // fraction of any length (cut to 100 ns), optionally followed by "Z" or an offset "+HH:mm",
    // "+HHmm" or "+HH". Examples: "2024-01-14T15:00:00.000Z", "2024-01-15T00:00:00+09:00".
    // Dates and times out of range (month 13, 24:00, Feb 30 ...) give std::nullopt.
    static std::optional<ParsedTimeText> Parse(std::string_view text);

    // Reads a text and returns the instant it names. A text without zone is taken at
    // `offsetWithoutZone` from UTC.
    static std::optional<UtcTime> ParseInstant(std::string_view text, std::chrono::minutes offsetWithoutZone);

    // The stored form of an instant: "2026-12-26T08:58:38.0000000Z" (seven fraction digits, "Z").
    static std::string FormatUtc(UtcTime time);
    // "yyyy.MM.dd"
    static std::string FormatDate(DateTime time);
    // "HH:mm"
    static std::string FormatHourMinute(DateTime time);
};

}  // namespace Kelvaran::Core
