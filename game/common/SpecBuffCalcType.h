#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Add adds to a stat's additive part; Multiply multiplies its multiplicative part by 1 + value.
enum class SpecBuffCalcType : int32_t {
    Add = 0,
    Multiply = 1,
};

inline constexpr std::array<std::string_view, 2> kSpecBuffCalcTypeNames = {
    "Add",
    "Multiply",
};

constexpr std::span<const std::string_view> EnumNameTable(SpecBuffCalcType) { return kSpecBuffCalcTypeNames; }

}  // namespace Kelvaran::Core
