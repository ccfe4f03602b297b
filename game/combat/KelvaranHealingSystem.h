#pragma once

#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// Healing of a living character, by its own side or by no one.
class KelvaranHealingSystem {
public:
    // Nothing for a missing or dead target or a healer of another team; else the health gains the
    // amount (clamped at its maximum) and the change made shows over the target.
    static void HealTarget(KelvaranCharacter* healer, KelvaranCharacter* targetCharacter, const BigDecimal& healingAmount);
};

}  // namespace Kelvaran::Core
