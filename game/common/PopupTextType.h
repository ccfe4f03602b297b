/*
 * Numbers the kinds of pop-up text from 0 to 12 and keeps their names in a table indexed by those
 * numbers.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

enum class PopupTextType : int32_t {
    EnemyDamage = 0,
    EnemyCriticalDamage = 1,
    PlayerDamage = 2,
    PlayerCriticalDamage = 3,
    Heal = 4,
    SuperArmor = 5,
    Buff = 6,
    Debuff = 7,
    Evasion = 8,
    Special = 9,
    Info = 10,
    SoulInfo = 11,
    Clear = 12,
};

inline constexpr std::array<std::string_view, 13> kPopupTextTypeNames = {
    "EnemyDamage", "EnemyCriticalDamage", "PlayerDamage", "PlayerCriticalDamage", "Heal", "SuperArmor", "Buff",
    "Debuff", "Evasion", "Special", "Info", "SoulInfo", "Clear",
};
// The argument's value is ignored; its type alone picks this overload among the enums' tables.
constexpr std::span<const std::string_view> EnumNameTable(PopupTextType) { return kPopupTextTypeNames; }

}  // namespace Kelvaran::Core
