#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Which part of a scenario a dialogue line belongs to; part of the line's text key.
enum class DialogueType : int32_t {
    START = 0,
    END = 1,
    EXPECT = 2,
    CHOICE = 3,
};

inline constexpr std::array<std::string_view, 4> kDialogueTypeNames = {"START", "END", "EXPECT", "CHOICE"};

constexpr std::span<const std::string_view> EnumNameTable(DialogueType) { return kDialogueTypeNames; }

}  // namespace Kelvaran::Core
