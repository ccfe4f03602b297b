/*
 * Names the parts of a loadout that one save or load can touch, with a name table for turning
 * values into text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// What one save into or load from a preset covers.
enum class KelvaranPresetSaveAndLoadType : int32_t {
    HeroAndWing = 0,
    Relic = 1,
    BasicSkill = 2,
    ActiveSkill = 3,
    AllSkill = 4,
    All = 5,
};

// Indexed by enum value, so a new value needs its name at the same position.
inline constexpr std::array<std::string_view, 6> kKelvaranPresetSaveAndLoadTypeNames = {
    "HeroAndWing", "Relic", "BasicSkill", "ActiveSkill", "AllSkill", "All",
};

// The argument only selects the overload by its type; its value is ignored.
constexpr std::span<const std::string_view> EnumNameTable(KelvaranPresetSaveAndLoadType) { return kKelvaranPresetSaveAndLoadTypeNames; }

}  // namespace Kelvaran::Core
