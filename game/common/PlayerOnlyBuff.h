/*
 * Lists the player's stats as consecutive numbers, with a name table in the same order and a
 * function that hands out that table for the enum's type.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Stats of the player only.
enum class PlayerOnlyBuff : int32_t {
    Power = 0,
    Health = 1,
    PowerMultiplier = 2,
    HealthMultiplier = 3,
    HealthChargingSpeed = 4,
    BasicSkillCooldownMultiplier = 5,
    BasicSkillPowerMultiplier = 6,
    ActiveSkillCooldownMultiplier = 7,
    ActiveSkillPowerMultiplier = 8,
    SpecialCooldownMultiplier = 9,
    SpecialPowerMultiplier = 10,
    DamagedInvincibleDuration = 11,
    GoldEarningMultiplier = 12,
};

// Names are matched by position: index 7 must stay "ActiveSkillCooldownMultiplier". With the size
// fixed at 13, one text too many fails to compile, but one too few leaves an empty name at the
// end.
inline constexpr std::array<std::string_view, 13> kPlayerOnlyBuffNames = {
    "Power",
    "Health",
    "PowerMultiplier",
    "HealthMultiplier",
    "HealthChargingSpeed",
    "BasicSkillCooldownMultiplier",
    "BasicSkillPowerMultiplier",
    "ActiveSkillCooldownMultiplier",
    "ActiveSkillPowerMultiplier",
    "SpecialCooldownMultiplier",
    "SpecialPowerMultiplier",
    "DamagedInvincibleDuration",
    "GoldEarningMultiplier",
};

constexpr std::span<const std::string_view> EnumNameTable(PlayerOnlyBuff) { return kPlayerOnlyBuffNames; }

}  // namespace Kelvaran::Core
