#pragma once

#include <cstdint>
#include <vector>

#include "game/common/SpecBuff.h"

namespace Kelvaran::Core {

// One node of the trait tree.
struct TraitEntryInfo {
    int32_t traitIdx = 0;
    int32_t traitTier = 0;  // 1 for the first tier
    int32_t maxLevel = 0;   // -1: no maximum
    SpecBuff specBuffPerLevel;
    std::vector<int32_t> prerequisiteIndices;  // positions of the nodes it depends on, all lower
};

}  // namespace Kelvaran::Core
