#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// What one tutorial step shows. Member 4 runs the step's scripted action (the tutorial engine's name for it).
enum class GuideTutorialInfoIndexType : int32_t {
    Dialogue = 0,
    Button = 1,
    ButtonNoDimming = 2,
    Spotlight = 3,
    ScriptedAction = 4,
};

inline constexpr std::array<std::string_view, 5> kGuideTutorialInfoIndexTypeNames = {
    "Dialogue", "Button", "ButtonNoDimming", "Spotlight", "ScriptedAction",
};

constexpr std::span<const std::string_view> EnumNameTable(GuideTutorialInfoIndexType) {
    return kGuideTutorialInfoIndexTypeNames;
}

}  // namespace Kelvaran::Core
