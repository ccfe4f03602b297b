#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The four events of the event hub, one row each.
enum class EventType : int32_t {
    SpireLifeGuide = 0,
    SupportEvent = 1,
    LaunchEvent = 2,
    RoutineEvent = 3,
};

inline constexpr std::array<std::string_view, 4> kEventTypeNames = {
    "SpireLifeGuide", "SupportEvent", "LaunchEvent", "RoutineEvent",
};

constexpr std::span<const std::string_view> EnumNameTable(EventType) { return kEventTypeNames; }

}  // namespace Kelvaran::Core
