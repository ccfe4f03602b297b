/*
 * Numbers the collection kinds and exposes their names through EnumNameTable, where the enum value
 * is the index: Relic is 3, so entry 3 is "Relic".
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Kinds of the collection book.
enum class CollectionType : int32_t {
    Hero = 0,
    Skill = 1,
    Equipment = 2,
    Relic = 3,
    Wing = 4,
};

inline constexpr std::array<std::string_view, 5> kCollectionTypeNames = {
    "Hero", "Skill", "Equipment", "Relic", "Wing",
};

constexpr std::span<const std::string_view> EnumNameTable(CollectionType) { return kCollectionTypeNames; }

}  // namespace Kelvaran::Core
