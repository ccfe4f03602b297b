/*
 * Lists the kinds of cheat and pairs each with its name through a table in the order of the
 * values.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// What a developer cheat would change (every cheat of the shipped game is empty).
enum class CheatType : int32_t {
    // The values run from 0 without gaps, so each can serve as an index into the name table:
    // GuideTutorialIndex is 5, and its name is the sixth entry.
    Monetary = 0,
    Item = 1,
    BestStage = 2,
    Property = 3,
    PropertyLevel = 4,
    GuideTutorialIndex = 5,
    GuideQuestIndex = 6,
    DungeonReset = 7,
    AdCount = 8,
    RuneCount = 9,
    SoulWeaponSummonCount = 10,
    Gem = 11,
    DungeonLevel = 12,
    PropertySummonCount = 13,
    ConditionalProduct = 14,
};

// Must follow the enumerators' order. A new type needs its name at the matching position and a
// larger array size: with too few names the last entries would be empty and still compile, while
// too many fail to compile.
inline constexpr std::array<std::string_view, 15> kCheatTypeNames = {"Monetary",
                                                                     "Item",
                                                                     "BestStage",
                                                                     "Property",
                                                                     "PropertyLevel",
                                                                     "GuideTutorialIndex",
                                                                     "GuideQuestIndex",
                                                                     "DungeonReset",
                                                                     "AdCount",
                                                                     "RuneCount",
                                                                     "SoulWeaponSummonCount",
                                                                     "Gem",
                                                                     "DungeonLevel",
                                                                     "PropertySummonCount",
                                                                     "ConditionalProduct"};
// The argument only selects this overload by its type, and its value is not read. The span stays
// valid, as the table lives as long as the program.
constexpr std::span<const std::string_view> EnumNameTable(CheatType) { return kCheatTypeNames; }

}  // namespace Kelvaran::Core
