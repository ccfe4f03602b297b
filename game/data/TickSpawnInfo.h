#pragma once

#include <cstdint>

#include "game/common/CharacterType.h"
#include "game/data/SpawnPositionType.h"

namespace Kelvaran::Core {

// One spawn order inside a wave tick.
struct TickSpawnInfo {
    CharacterType characterType = CharacterType::Default;
    int32_t spawnIndex = 0;  // into the normal-enemy or boss records
    int32_t spawnLevel = 0;  // added to the battle's enemy level
    int32_t spawnSize = 0;   // enemies spawned together
    float spawnDist = 0.0f;
    SpawnPositionType spawnPositionType = SpawnPositionType::Center;

    friend bool operator==(const TickSpawnInfo&, const TickSpawnInfo&) = default;
};

}  // namespace Kelvaran::Core
