#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GuideTutorialInfoIndex.h"

namespace Kelvaran::Core {

// One guided tutorial and its steps. Shared through the registry.
struct GuideTutorialInfo {
    std::string tutorialId;         // the first two parts of its step ids ("TUT_003")
    int32_t progressCondition = 0;  // guide-quest step the player must have reached
    std::vector<GuideTutorialInfoIndex> guideTutorialInfoIndices;
    bool isContinue = false;  // when it ends, look for the next tutorial at once

    friend bool operator==(const GuideTutorialInfo&, const GuideTutorialInfo&) = default;
};

}  // namespace Kelvaran::Core
