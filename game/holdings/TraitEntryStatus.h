/*
 * Gives the states of a trait node fixed numbers and a table of their names, which EnumNameTable
 * selects by the argument's type.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

enum class TraitEntryStatus : int32_t {
    CannotUpgrade = 0,
    UpgradeCandidate = 1,
    CanUpgrade = 2,
    Mastered = 3,
};

// The order must follow the enum's numbers, since name i belongs to value i.
inline constexpr std::array<std::string_view, 4> kTraitEntryStatusNames = {
    "CannotUpgrade", "UpgradeCandidate", "CanUpgrade", "Mastered",
};

constexpr std::span<const std::string_view> EnumNameTable(TraitEntryStatus) { return kTraitEntryStatusNames; }

}  // namespace Kelvaran::Core
