/*
 * Numbers the five value lists of a preset and names them. The values double as list positions in
 * presetValues and kListSizes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The value lists of a preset.
enum class KelvaranPresetType : int32_t {
    // Reordering these would make existing preset texts read into the wrong lists, as the text
    // stores lists by position alone.
    Hero = 0,
    Wing = 1,
    Relic = 2,
    BasicSkill = 3,
    ActiveSkill = 4,
};

inline constexpr std::array<std::string_view, 5> kKelvaranPresetTypeNames = {
    "Hero", "Wing", "Relic", "BasicSkill", "ActiveSkill",
};

constexpr std::span<const std::string_view> EnumNameTable(KelvaranPresetType) { return kKelvaranPresetTypeNames; }

}  // namespace Kelvaran::Core
