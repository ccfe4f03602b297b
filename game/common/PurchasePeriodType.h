/*
 * Numbers the purchase periods from 0 and stores their names at the index equal to the value.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// When a product's purchase count starts again.
enum class PurchasePeriodType : int32_t {
    Normal = 0,
    Once = 1,
    Daily = 2,
    Weekly = 3,
    Monthly = 4,
};

inline constexpr std::array<std::string_view, 5> kPurchasePeriodTypeNames = {
    "Normal", "Once", "Daily", "Weekly", "Monthly",
};

// Returns a view of the constant table, which lasts for the whole program.
constexpr std::span<const std::string_view> EnumNameTable(PurchasePeriodType) { return kPurchasePeriodTypeNames; }

}  // namespace Kelvaran::Core
