/*
 * Numbers the battle buff effects 0 to 5, with names in the same order.
 * CORE_CONFIG::BUFF_ITEM_VALUE_PARAMS is indexed by these numbers too, so PowerUp (3) has the
 * value 0.1 there.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Effects of the battle buff items.
enum class BuffItemType : int32_t {
    CastSkill = 0,
    MoveSpeedUp = 1,
    GetHealth = 2,
    PowerUp = 3,
    DefendUp = 4,
    SuperArmor = 5,
};

inline constexpr std::array<std::string_view, 6> kBuffItemTypeNames = {
    "CastSkill", "MoveSpeedUp", "GetHealth", "PowerUp", "DefendUp", "SuperArmor",
};

constexpr std::span<const std::string_view> EnumNameTable(BuffItemType) { return kBuffItemTypeNames; }

}  // namespace Kelvaran::Core
