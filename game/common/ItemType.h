/*
 * Numbers the item kinds from 0 without gaps, so that a kind's value is also the index of its text
 * name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The ten counted item kinds.
enum class ItemType : int32_t {
    HonorMedal = 0,
    HonorBox1 = 1,
    HonorBox2 = 2,
    HonorBox3 = 3,
    TraitPoint = 4,
    MemoryOfHero = 5,
    FarmingChest = 6,
    SoulFire = 7,
    SoulPowder = 8,
    DarkMemory = 9,
};

// Same order as the enum: index 6 is "FarmingChest", matching FarmingChest = 6.
inline constexpr std::array<std::string_view, 10> kItemTypeNames = {
    "HonorMedal", "HonorBox1", "HonorBox2", "HonorBox3", "TraitPoint", "MemoryOfHero", "FarmingChest",
    "SoulFire", "SoulPowder", "DarkMemory",
};

constexpr std::span<const std::string_view> EnumNameTable(ItemType) { return kItemTypeNames; }

}  // namespace Kelvaran::Core
