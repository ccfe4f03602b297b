#pragma once

#include <cstdint>
#include <vector>

#include "game/common/SpecBuff.h"

namespace Kelvaran::Core {

// One step of a synergy: the modifiers that apply from `activateCnt` members of the attribute on.
struct SynergyStep {
    int32_t activateCnt = 0;
    std::vector<SpecBuff> specBuffs;

    friend bool operator==(const SynergyStep&, const SynergyStep&) = default;
};

}  // namespace Kelvaran::Core
