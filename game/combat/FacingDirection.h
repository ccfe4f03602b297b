/*
 * Defines the two ways a model can look and their names.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Which way a character's model looks.
enum class FacingDirection : int32_t {
    Left = 0,
    Right = 1,
};

inline constexpr std::array<std::string_view, 2> kFacingDirectionNames = {"Left", "Right"};

// The unnamed argument only selects this overload by its type; its value is ignored.
constexpr std::span<const std::string_view> EnumNameTable(FacingDirection) { return kFacingDirectionNames; }

}  // namespace Kelvaran::Core
