#pragma once

#include <cstdint>

#include "game/common/SpecBuff.h"

namespace Kelvaran::Core {

// One gold-growth stat: its levels, its prerequisite, the modifier of one level and the growth
// factors of modifier and price. Position 0 of the growth list is this record empty.
struct GrowthSpec {
    int32_t maxLevel = 0;
    int32_t preReqIdx = 0;  // growth index of the prerequisite stat, 0 for none
    int32_t preReqLevel = 0;
    bool isContinuePrice = false;
    SpecBuff spec;
    double specMultiplier = 0.0;
    double priceMultiplier = 0.0;
};

}  // namespace Kelvaran::Core
