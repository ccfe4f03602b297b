#pragma once

#include <string>
#include <vector>

#include "game/data/GuideTutorialInfoIndexType.h"
#include "game/common/Reward.h"

namespace Kelvaran::Core {

// One step of a guided tutorial.
struct GuideTutorialInfoIndex {
    std::string id;  // the step's full id ("TUT_003_02")
    GuideTutorialInfoIndexType type = GuideTutorialInfoIndexType::Dialogue;
    std::string extraInfo;        // as written in the table
    std::vector<Reward> rewards;  // granted by the step

    friend bool operator==(const GuideTutorialInfoIndex&, const GuideTutorialInfoIndex&) = default;
};

}  // namespace Kelvaran::Core
