#pragma once

#include <cstdint>

#include "game/common/BuffType.h"

namespace Kelvaran::Core {

// A timed modifier a skill puts on what it hits.
struct BuffSpec {
    BuffType buffType = BuffType::CharacterStat;
    int32_t enumIdx = 0;  // a CharacterStatType number, whatever the family
    int32_t targetIdx = 0;
    float buffDuration = 0.0f;  // seconds
    double buffValue = 0.0;
    bool isDebuff = false;

    friend bool operator==(const BuffSpec&, const BuffSpec&) = default;
};

}  // namespace Kelvaran::Core
