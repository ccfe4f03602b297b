#pragma once

#include <cstdint>
#include <string>

#include "game/data/KelvaranLogger.h"
#include "game/common/DungeonType.h"

namespace Kelvaran::Core {

// One dungeon clear (an entered run, a sweep or a skip) as the telemetry sends it: the currency held
// before and after, the reward's count, and the keys or ad entries before and after.
struct DungeonClearLog {
    DungeonType dungeonType = DungeonType::Mine;
    int32_t difficulty = 0;
    bool isAd = false;
    KelvaranLogger::DungeonClearType clearType = KelvaranLogger::DungeonClearType::Enter;
    std::string heldBefore;
    std::string rewardCountText;
    std::string heldAfter;
    int32_t entryBefore = 0;
    int32_t entryAfter = 0;
};

}  // namespace Kelvaran::Core
