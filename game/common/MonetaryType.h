/*
 * Gives the currencies consecutive numbers from 0 and a table of names read by that number.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The nine currencies (arbitrary-precision amounts).
enum class MonetaryType : int32_t {
    Gold = 0,
    Diamond = 1,
    DarkStone = 2,
    HeroCrystal = 3,
    RelicFragment = 4,
    Feather = 5,
    RuneSummonStone = 6,
    RunePowder = 7,
    DarkCube = 8,
};

// Position is the link to the enum: DarkCube = 8 is the ninth and last text, so a member inserted
// midway must shift both.
inline constexpr std::array<std::string_view, 9> kMonetaryTypeNames = {
    "Gold", "Diamond", "DarkStone", "HeroCrystal", "RelicFragment", "Feather", "RuneSummonStone",
    "RunePowder", "DarkCube",
};

constexpr std::span<const std::string_view> EnumNameTable(MonetaryType) { return kMonetaryTypeNames; }

}  // namespace Kelvaran::Core
