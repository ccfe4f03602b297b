/*
 * Numbers the ways to pay from 0 to 10 and holds their names at the same positions.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// How a product is paid.
enum class PurchaseMethodType : int32_t {
    Free = 0,
    Ad = 1,
    IAP = 2,
    // The values differ from those of MonetaryType: Diamond is 3 here and 1 there, so convert by
    // member, not by casting the number.
    Diamond = 3,
    DarkStone = 4,
    HeroCrystal = 5,
    RelicFragment = 6,
    Feather = 7,
    HonorMedal = 8,
    Gem = 9,
    Hybrid = 10,
};

inline constexpr std::array<std::string_view, 11> kPurchaseMethodTypeNames = {
    "Free",          "Ad",      "IAP",        "Diamond", "DarkStone", "HeroCrystal",
    "RelicFragment", "Feather", "HonorMedal", "Gem",     "Hybrid",
};

constexpr std::span<const std::string_view> EnumNameTable(PurchaseMethodType) { return kPurchaseMethodTypeNames; }

}  // namespace Kelvaran::Core
