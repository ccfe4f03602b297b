#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// One target or several; the skill table's "TARGETING_TYPE".
enum class TargetingType : int32_t {
    OneTarget = 0,
    MultiTarget = 1,
};

inline constexpr std::array<std::string_view, 2> kTargetingTypeNames = {
    "OneTarget",
    "MultiTarget",
};

constexpr std::span<const std::string_view> EnumNameTable(TargetingType) { return kTargetingTypeNames; }

}  // namespace Kelvaran::Core
