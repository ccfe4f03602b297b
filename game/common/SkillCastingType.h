/*
 * Numbers the ways of choosing a target and lists their names in the same order: index 3 is
 * "Nearest" because Nearest = 3, and moving a name alone would break that pairing.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// How a skill chooses its target; the skill table's "CASTING_TYPE".
enum class SkillCastingType : int32_t {
    Caster = 0,
    Front = 1,
    Back = 2,
    Nearest = 3,
    RandomDirection = 4,
    RandomTargetInRange = 5,
};

inline constexpr std::array<std::string_view, 6> kSkillCastingTypeNames = {
    "Caster", "Front", "Back", "Nearest", "RandomDirection", "RandomTargetInRange",
};

constexpr std::span<const std::string_view> EnumNameTable(SkillCastingType) { return kSkillCastingTypeNames; }

}  // namespace Kelvaran::Core
