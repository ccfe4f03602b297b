#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// An animator flag a scenario's animation clip sets (each name is the flag's name).
enum class AnimationClipType : int32_t {
    Alive = 0,
    Dash = 1,
    Run = 2,
    Attack = 3,
};

inline constexpr std::array<std::string_view, 4> kAnimationClipTypeNames = {"Alive", "Dash", "Run", "Attack"};

constexpr std::span<const std::string_view> EnumNameTable(AnimationClipType) { return kAnimationClipTypeNames; }

}  // namespace Kelvaran::Core
