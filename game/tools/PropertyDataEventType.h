#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

enum class PropertyDataEventType : int32_t {
    ModifyProperty = 0,
    ModifyPropertyLevel = 1,
};

inline constexpr std::array<std::string_view, 2> kPropertyDataEventTypeNames = {
    "ModifyProperty", "ModifyPropertyLevel",
};

constexpr std::span<const std::string_view> EnumNameTable(PropertyDataEventType) { return kPropertyDataEventTypeNames; }

}  // namespace Kelvaran::Core
