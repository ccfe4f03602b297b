/*
 * Numbers the bubble icons and gives each number a name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The icon of an emotion bubble.
enum class EmotionBubbleType : int32_t {
    Exclamation = 0,
    Question = 1,
    Amused = 2,
};

// Entry i names value i, so a new icon needs its name at the matching position.
inline constexpr std::array<std::string_view, 3> kEmotionBubbleTypeNames = {"Exclamation", "Question", "Amused"};

constexpr std::span<const std::string_view> EnumNameTable(EmotionBubbleType) { return kEmotionBubbleTypeNames; }

}  // namespace Kelvaran::Core
