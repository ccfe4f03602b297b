/*
 * Gives each reward kind a fixed number and a name, joined only by position: the name at index i
 * of the list belongs to the kind with value i. EnumNameTable hands out that list; its unnamed
 * argument serves only to pick the overload by enum type.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The 37 reward kinds. MonetaryType m is kind m + 16; ItemType 4 to 9 are kinds 10 to 15 and HonorMedal 9;
// PropertyType 0 to 5 are kinds 25 to 30 and Hero 34.
enum class RewardType : int32_t {
    Gem = 0,
    QuestionMark = 1,
    RandomProperty = 2,
    Package = 3,
    MonthlyPassTicket = 4,
    GoldPack = 5,
    HonorBox = 6,
    Buff = 7,
    DungeonKey = 8,
    HonorMedal = 9,
    TraitPoint = 10,
    MemoryOfHero = 11,
    FarmingChest = 12,
    SoulFire = 13,
    SoulPowder = 14,
    DarkMemory = 15,
    Gold = 16,
    Diamond = 17,
    DarkStone = 18,
    HeroCrystal = 19,
    RelicFragment = 20,
    Feather = 21,
    RuneSummonStone = 22,
    RunePowder = 23,
    DarkCube = 24,
    SkillBasic = 25,
    SkillActive = 26,
    EquipWeapon = 27,
    EquipArmor = 28,
    Relic = 29,
    Wing = 30,
    AdCount = 31,
    Rune = 32,
    SkillPack = 33,
    Hero = 34,
    Routine = 35,
    Etc = 36,
};

// Index 25 must hold "SkillBasic" because SkillBasic = 25, so a new kind needs its value, its name
// at the same index and a larger size together. Too many names do not compile, but too few leave
// empty names at the end.
inline constexpr std::array<std::string_view, 37> kRewardTypeNames = {
    "Gem", "QuestionMark", "RandomProperty", "Package", "MonthlyPassTicket", "GoldPack", "HonorBox", "Buff",
    "DungeonKey", "HonorMedal", "TraitPoint", "MemoryOfHero", "FarmingChest", "SoulFire", "SoulPowder",
    "DarkMemory", "Gold", "Diamond", "DarkStone", "HeroCrystal", "RelicFragment", "Feather",
    "RuneSummonStone", "RunePowder", "DarkCube", "SkillBasic", "SkillActive", "EquipWeapon", "EquipArmor",
    "Relic", "Wing", "AdCount", "Rune", "SkillPack", "Hero", "Routine", "Etc",
};

constexpr std::span<const std::string_view> EnumNameTable(RewardType) { return kRewardTypeNames; }

}  // namespace Kelvaran::Core
