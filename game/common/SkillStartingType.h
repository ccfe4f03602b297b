/*
 * Numbers the emitter placements and lists their names by value, so index 4 is "Pivot" because
 * Pivot = 4. A member added in the middle must move the later values and names alike.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Where a skill's emitter is placed; the skill table's "STARTING_TYPE".
enum class SkillStartingType : int32_t {
    Self = 0,
    Target = 1,
    CasterTransform = 2,
    CasterTransformEmitter = 3,
    Pivot = 4,
    RandomInRange = 5,
    RandomOnRangeCircle = 6,
};

inline constexpr std::array<std::string_view, 7> kSkillStartingTypeNames = {
    "Self", "Target", "CasterTransform", "CasterTransformEmitter", "Pivot", "RandomInRange", "RandomOnRangeCircle",
};

constexpr std::span<const std::string_view> EnumNameTable(SkillStartingType) { return kSkillStartingTypeNames; }

}  // namespace Kelvaran::Core
