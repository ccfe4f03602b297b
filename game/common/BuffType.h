/*
 * Numbers the stat modifier families 0 to 5 and keeps their names in the same order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The six stat families a stat modifier changes.
enum class BuffType : int32_t {
    CharacterStat = 0,
    PlayerOnlyBuff = 1,
    SynergyAttribute = 2,
    SynergyAttributeCount = 3,
    BasicSkillStat = 4,
    ActiveSkillStat = 5,
};

inline constexpr std::array<std::string_view, 6> kBuffTypeNames = {
    "CharacterStat", "PlayerOnlyBuff", "SynergyAttribute", "SynergyAttributeCount", "BasicSkillStat", "ActiveSkillStat",
};

// The argument's value is ignored: its type alone picks this overload among the enumerations'
// tables.
constexpr std::span<const std::string_view> EnumNameTable(BuffType) { return kBuffTypeNames; }

}  // namespace Kelvaran::Core
