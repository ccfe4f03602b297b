#pragma once

#include <cstdint>
#include <vector>

#include "game/common/ActionPatternType.h"

namespace Kelvaran::Core {

// One action of an enemy's pattern list.
struct ActionPattern {
    ActionPatternType patternType = ActionPatternType::Default;
    int32_t skillID = 0;
    float damageDelta = 0.0f;
    float cooldown = 0.0f;
    float range = 0.0f;
    int32_t enemySfxIdx = 0;         // 0 when the table gives none
    std::vector<float> extraParams;  // empty when the table gives none

    friend bool operator==(const ActionPattern&, const ActionPattern&) = default;
};

}  // namespace Kelvaran::Core
