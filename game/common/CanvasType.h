/*
 * Numbers the two canvas kinds and pairs each with its name, which sits at the number's index in
 * kCanvasTypeNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

enum class CanvasType : int32_t {
    Title = 0,
    Battle = 1,
};

inline constexpr std::array<std::string_view, 2> kCanvasTypeNames = {"Title", "Battle"};

constexpr std::span<const std::string_view> EnumNameTable(CanvasType) { return kCanvasTypeNames; }

}  // namespace Kelvaran::Core
