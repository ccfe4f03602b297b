#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Options of runes and soul weapons. Values 1 to 18 equal the SynergyAttribute members of the same
// names (ten elements, eight classes).
enum class ItemOptionType : int32_t {
    None = 0,
    Earth = 1,
    Iron = 2,
    Fire = 3,
    Water = 4,
    Ice = 5,
    Poison = 6,
    Wind = 7,
    Electric = 8,
    Light = 9,
    Darkness = 10,
    Assassin = 11,
    Warrior = 12,
    Sage = 13,
    Sorcerer = 14,
    Hunter = 15,
    Warlock = 16,
    Witch = 17,
    Knight = 18,
    PowerMultiplier = 19,
    HealthMultiplier = 20,
    SpecialPowerMultiplier = 21,
    BasicSkillPowerMultiplier = 22,
    ActiveSkillPowerMultiplier = 23,
};

inline constexpr std::array<std::string_view, 24> kItemOptionTypeNames = {
    "None",     "Earth",   "Iron",    "Fire",     "Water",   "Ice",    "Poison",          "Wind",
    "Electric", "Light",   "Darkness", "Assassin", "Warrior", "Sage",   "Sorcerer",        "Hunter",
    "Warlock",  "Witch",   "Knight",  "PowerMultiplier", "HealthMultiplier", "SpecialPowerMultiplier",
    "BasicSkillPowerMultiplier", "ActiveSkillPowerMultiplier",
};

constexpr std::span<const std::string_view> EnumNameTable(ItemOptionType) { return kItemOptionTypeNames; }

// One option: its type and its tier (runes) or value (soul weapons).
using ItemOption = std::pair<ItemOptionType, int32_t>;

}  // namespace Kelvaran::Core
