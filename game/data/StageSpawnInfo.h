#pragma once

#include <string>
#include <vector>

#include "game/data/TickSpawnInfo.h"

namespace Kelvaran::Core {

// The waves of one stage template: for the normal and the boss wave, eleven tick lists (ticks 0 to
// 10), or no list at all when the template has no such wave.
struct StageSpawnInfo {
    static constexpr int kTicksPerWave = 11;

    std::string stageID;
    std::vector<std::vector<TickSpawnInfo>> normalSpawnInfo;
    std::vector<std::vector<TickSpawnInfo>> bossSpawnInfo;

    friend bool operator==(const StageSpawnInfo&, const StageSpawnInfo&) = default;
};

}  // namespace Kelvaran::Core
