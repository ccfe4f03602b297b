/*
 * Numbers the triggers of a conditional offer and gives each one a text name that enum-name
 * lookups reach by type.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// What opened a conditional offer.
enum class ConditionalProductSourceType : int32_t {
    NoneType = 0,
    Stage = 1,
    EquipAndSkillSummonLevel = 2,
    GoldDungeon = 3,
    DiamondDungeon = 4,
    HeroCrystalDungeon = 5,
    RelicFragmentDungeon = 6,
    FeatherDungeon = 7,
    RunePowderDungeon = 8,
    SoulWeaponSummonLevel = 9,
    EventToken = 10,
};

// Read by enum value, so its order and its length of 11 must follow the enumerators: entry 9 is
// SoulWeaponSummonLevel.
inline constexpr std::array<std::string_view, 11> kConditionalProductSourceTypeNames = {
    "NoneType",           "Stage",          "EquipAndSkillSummonLevel", "GoldDungeon",          "DiamondDungeon",
    "HeroCrystalDungeon", "RelicFragmentDungeon", "FeatherDungeon",     "RunePowderDungeon",    "SoulWeaponSummonLevel",
    "EventToken",
};
// The argument only selects this overload by type; its value is not read.
constexpr std::span<const std::string_view> EnumNameTable(ConditionalProductSourceType) {
    return kConditionalProductSourceTypeNames;
}

}  // namespace Kelvaran::Core
