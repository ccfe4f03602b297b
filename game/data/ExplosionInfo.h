#pragma once

#include <cstdint>

namespace Kelvaran::Core {

// One row of the explosion table, looked up by row position. Shared through the registry.
struct ExplosionInfo {
    int32_t id = 0;  // also the position of its animator among the explosion animators
    bool isFreezeRotationZ = false;
    float diagonalAngle = 0.0f;      // degrees
    int32_t explosionLayerType = 0;  // an ExplosionLayerType number
    int32_t explosionSfxId = 0;

    friend bool operator==(const ExplosionInfo&, const ExplosionInfo&) = default;
};

}  // namespace Kelvaran::Core
