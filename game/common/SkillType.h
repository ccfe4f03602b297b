#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The two skill kinds of the skill dock.
enum class SkillType : int32_t {
    BasicSkill = 0,
    ActiveSkill = 1,
};

inline constexpr std::array<std::string_view, 2> kSkillTypeNames = {
    "BasicSkill",
    "ActiveSkill",
};

constexpr std::span<const std::string_view> EnumNameTable(SkillType) { return kSkillTypeNames; }

}  // namespace Kelvaran::Core
