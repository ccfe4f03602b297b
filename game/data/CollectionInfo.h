/*
 * Holds one collection entry as a plain value whose numbers start at zero.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/common/SpecBuff.h"

namespace Kelvaran::Core {

// One entry of the collection book.
struct CollectionInfo {
    std::string id;
    int32_t needProgress = 0;
    std::vector<std::string> requirementIds;
    int32_t requirementStart = 0;
    int32_t requirementTerm = 0;
    int32_t maxLevel = 0;
    SpecBuff specBuffPerLevel;
    std::vector<std::pair<int32_t, float>> specMultiplierList;

    // List order counts: the same requirement ids in another order make two entries unequal.
    friend bool operator==(const CollectionInfo&, const CollectionInfo&) = default;
};

}  // namespace Kelvaran::Core
