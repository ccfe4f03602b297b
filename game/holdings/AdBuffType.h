/*
 * Names the rewarded-ad buffs and gives the enum-name lookup their table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The three rewarded-ad buffs.
enum class AdBuffType : int32_t {
    Power = 0,
    Health = 1,
    Gold = 2,
};

// Indexed by the enum's value, so a new buff goes at the same position in both lists.
inline constexpr std::array<std::string_view, 3> kAdBuffTypeNames = {
    "Power",
    "Health",
    "Gold",
};

constexpr std::span<const std::string_view> EnumNameTable(AdBuffType) { return kAdBuffTypeNames; }

}  // namespace Kelvaran::Core
