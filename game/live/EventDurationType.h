#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// How an event hub row decides whether it shows and what time it shows.
enum class EventDurationType : int32_t {
    Expired = 0,          // hidden for good
    NoDuration = 1,       // always shown, no time
    LimitedDuration = 2,  // a number of days from the account's creation
    FixedDate = 3,        // until a fixed end time
};

inline constexpr std::array<std::string_view, 4> kEventDurationTypeNames = {"Expired", "NoDuration", "LimitedDuration",
                                                                            "FixedDate"};

constexpr std::span<const std::string_view> EnumNameTable(EventDurationType) { return kEventDurationTypeNames; }

// The duration type of an EVENT_END_TIME entry: "Expired", "InvalidTime" (no end),
// "LimitedDuration", or a time.
constexpr EventDurationType EventDurationTypeOfEndTime(std::string_view endTime) {
    if (endTime == "Expired") return EventDurationType::Expired;
    if (endTime == "InvalidTime") return EventDurationType::NoDuration;
    if (endTime == "LimitedDuration") return EventDurationType::LimitedDuration;
    return EventDurationType::FixedDate;
}

}  // namespace Kelvaran::Core
