#pragma once

#include <cstdint>

#include "game/data/ProjectileLayerType.h"

namespace Kelvaran::Core {

// One row of the projectile table (its position is the projectile id). Shared by every bullet of
// that id through the registry.
struct ProjectileInfo {
    bool colIsVertical = false;
    float impactOnTouchRotation = 0.0f;
    float scale = 0.0f;
    int32_t flyingSfxID = 0;
    int32_t additionalFlyingSfxID = 0;  // 0 for none
    bool isFreezeRotationZ = false;
    bool isHardFreezeRotationZ = false;  // carried from the table; nothing reads it
    int32_t hitSfxID = 0;
    ProjectileLayerType layerType = ProjectileLayerType::Normal;
    bool isBlockable = false;

    friend bool operator==(const ProjectileInfo&, const ProjectileInfo&) = default;
};

}  // namespace Kelvaran::Core
