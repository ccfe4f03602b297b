#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// Where the tutorial's pointing hand points; the hands of the overlay are listed in this order.
enum class DirectionType : int32_t {
    Up = 0,
    Right = 1,
    Down = 2,
    Left = 3,
};

inline constexpr std::array<std::string_view, 4> kDirectionTypeNames = {"Up", "Right", "Down", "Left"};

constexpr std::span<const std::string_view> EnumNameTable(DirectionType) { return kDirectionTypeNames; }

}  // namespace Kelvaran::Core
