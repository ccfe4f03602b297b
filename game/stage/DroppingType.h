#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// How a pick-up arrives on the field: lying still, or scattering in a random direction.
enum class DroppingType : int32_t {
    Static = 0,
    Random = 1,
};

inline constexpr std::array<std::string_view, 2> kDroppingTypeNames = {"Static", "Random"};

constexpr std::span<const std::string_view> EnumNameTable(DroppingType) { return kDroppingTypeNames; }

}  // namespace Kelvaran::Core
