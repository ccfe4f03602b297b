/*
 * Numbers the shop window's tabs and pairs each number with its text name through EnumNameTable.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The four tabs of the shop window.
enum class ShopCategory : int32_t {
    Summon = 0,
    Special = 1,
    Periodic = 2,
    Package = 3,
};

inline constexpr int32_t kShopCategoryCount = 4;

// Kept in the order of the enumeration's values, so Periodic = 2 matches the third name.
inline constexpr std::array<std::string_view, 4> kShopCategoryNames = {"Summon", "Special", "Periodic", "Package"};

constexpr std::span<const std::string_view> EnumNameTable(ShopCategory) { return kShopCategoryNames; }

}  // namespace Kelvaran::Core
