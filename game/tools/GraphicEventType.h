/*
 * Defines a one-member event enumeration and the name table that lets it satisfy the NamedEnum
 * concept from EnumNames.h.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

enum class GraphicEventType : int32_t {
    PowerSaveOn = 0,
};

inline constexpr std::array<std::string_view, 1> kGraphicEventTypeNames = {
    "PowerSaveOn",
};

constexpr std::span<const std::string_view> EnumNameTable(GraphicEventType) { return kGraphicEventTypeNames; }

}  // namespace Kelvaran::Core
