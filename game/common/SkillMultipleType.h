#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// How several projectiles of one shot are spread; the skill table's "MULTIPLE_TYPE".
enum class SkillMultipleType : int32_t {
    Single = 0,
    Angle = 1,
    Justify = 2,
    FirstNth = 3,
    RandomCircular = 4,
};

inline constexpr std::array<std::string_view, 5> kSkillMultipleTypeNames = {
    "Single", "Angle", "Justify", "FirstNth", "RandomCircular",
};

constexpr std::span<const std::string_view> EnumNameTable(SkillMultipleType) { return kSkillMultipleTypeNames; }

}  // namespace Kelvaran::Core
