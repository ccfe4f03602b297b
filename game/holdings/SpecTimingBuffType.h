#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The timed battle pick-ups; the member name is the stat hub key of each.
enum class SpecTimingBuffType : int32_t {
    BUFF_ITEM_MoveSpeedUp = 0,
    BUFF_ITEM_PowerUp = 1,
    BUFF_ITEM_DefendUp = 2,
    BUFF_ITEM_SuperArmor = 3,
};

inline constexpr std::array<std::string_view, 4> kSpecTimingBuffTypeNames = {
    "BUFF_ITEM_MoveSpeedUp", "BUFF_ITEM_PowerUp", "BUFF_ITEM_DefendUp", "BUFF_ITEM_SuperArmor",
};

constexpr std::span<const std::string_view> EnumNameTable(SpecTimingBuffType) { return kSpecTimingBuffTypeNames; }

}  // namespace Kelvaran::Core
