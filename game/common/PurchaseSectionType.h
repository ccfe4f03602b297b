/*
 * Numbers the shop sections from 0 to 9 and keeps their names in a table of the same order.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The purchase-count lists, one per shop section.
enum class PurchaseSectionType : int32_t {
    Product = 0,
    SpecialAd = 1,
    SpecialDiamond = 2,
    SpecialHonorMedal = 3,
    // The order here is Monthly, Daily, Weekly, unlike PurchasePeriodType's Daily, Weekly,
    // Monthly, so one can't be derived from the other by adding a constant.
    PeriodicMonthly = 4,
    PeriodicDaily = 5,
    PeriodicWeekly = 6,
    Monetary = 7,
    Package = 8,
    Gem = 9,
};

inline constexpr std::array<std::string_view, 10> kPurchaseSectionTypeNames = {
    "Product",       "SpecialAd",      "SpecialDiamond", "SpecialHonorMedal", "PeriodicMonthly",
    "PeriodicDaily", "PeriodicWeekly", "Monetary",       "Package",           "Gem",
};

constexpr std::span<const std::string_view> EnumNameTable(PurchaseSectionType) { return kPurchaseSectionTypeNames; }

}  // namespace Kelvaran::Core
