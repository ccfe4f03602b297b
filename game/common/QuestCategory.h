/*
 * Numbers the quest categories 0 to 2 and maps them to names by position.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// Derived from a quest id's third character.
enum class QuestCategory : int32_t {
    // Daily is 0 here but 2 in PurchasePeriodType; the numbers aren't interchangeable.
    Daily = 0,
    Weekly = 1,
    Repeat = 2,
};

inline constexpr std::array<std::string_view, 3> kQuestCategoryNames = {
    "Daily",
    "Weekly",
    "Repeat",
};

constexpr std::span<const std::string_view> EnumNameTable(QuestCategory) { return kQuestCategoryNames; }

}  // namespace Kelvaran::Core
