/*
 * Numbers the combat stats and lists their names in the same order, so a stat's value doubles as
 * its index in the name table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Character stats read by combat.
enum class CharacterStatType : int32_t {
    NoneType = 0,
    CriticalChance = 1,
    CriticalMultiplierStep1 = 2,
    CriticalMultiplierStep2 = 3,
    CriticalMultiplierStep3 = 4,
    CriticalMultiplierStep4 = 5,
    Tenacity = 6,
    Evasion = 7,
    DefendMultiplier = 8,
    MoveSpeed = 9,
    MoveSpeedMultiplier = 10,
    SuperArmor = 11,
    Stun = 12,
    Slow = 13,
    Freeze = 14,
};

// The index must equal the enum value, for example Tenacity = 6 and entry 6. A new stat needs its
// name at the matching place and the size 15 raised.
inline constexpr std::array<std::string_view, 15> kCharacterStatTypeNames = {
    "NoneType",
    "CriticalChance",
    "CriticalMultiplierStep1",
    "CriticalMultiplierStep2",
    "CriticalMultiplierStep3",
    "CriticalMultiplierStep4",
    "Tenacity",
    "Evasion",
    "DefendMultiplier",
    "MoveSpeed",
    "MoveSpeedMultiplier",
    "SuperArmor",
    "Stun",
    "Slow",
    "Freeze",
};

constexpr std::span<const std::string_view> EnumNameTable(CharacterStatType) { return kCharacterStatTypeNames; }

}  // namespace Kelvaran::Core
