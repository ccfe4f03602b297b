#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The kind of a fire: a skill's family for the power multipliers.
enum class KelvaranIdleSkillType : int32_t {
    None = 0,
    Special = 1,
    Basic = 2,
    Active = 3,
    MaxElem = 4,
};

inline constexpr std::array<std::string_view, 5> kKelvaranIdleSkillTypeNames = {
    "None", "Special", "Basic", "Active", "MaxElem",
};

constexpr std::span<const std::string_view> EnumNameTable(KelvaranIdleSkillType) { return kKelvaranIdleSkillTypeNames; }

}  // namespace Kelvaran::Core
