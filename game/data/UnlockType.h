#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// What a new acquisition of the unlock presentation is.
enum class UnlockType : int32_t {
    Hero = 0,
    Property = 1,
    Rune = 2,
};

inline constexpr std::array<std::string_view, 3> kUnlockTypeNames = {
    "Hero",
    "Property",
    "Rune",
};

constexpr std::span<const std::string_view> EnumNameTable(UnlockType) { return kUnlockTypeNames; }

}  // namespace Kelvaran::Core
