/*
 * Numbers the two kinds of monetary change and names them; a name's array index must equal its
 * enum value, so both change together.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

enum class MonetaryDataEventType : int32_t {
    ModifyMonetary = 0,
    ModifyGem = 1,
};

inline constexpr std::array<std::string_view, 2> kMonetaryDataEventTypeNames = {
    "ModifyMonetary", "ModifyGem",
};

constexpr std::span<const std::string_view> EnumNameTable(MonetaryDataEventType) { return kMonetaryDataEventTypeNames; }

}  // namespace Kelvaran::Core
