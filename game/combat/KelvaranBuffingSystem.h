#pragma once

#include <cstdint>
#include <string>

#include "game/holdings/BuffType.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

// The rules of timed buffs and debuffs on characters.
class KelvaranBuffingSystem {
public:
    // Shown over a stunned character; set from "POPUP_TEXT_STUNNED" at every language change.
    static inline std::string stunnedText;

    // True for the stats where less is better: defence, the cooldown multipliers of the player and
    // the skill cooldowns and repeat terms.
    static bool IsLessBetter(BuffType buffType, int32_t enumIdx);
    // The value negated where less is better, else unchanged.
    static BigDecimal GetSignCorrectedBuffValue(BuffType buffType, int32_t enumIdx, const BigDecimal& value);
    static double GetSignCorrectedBuffValue(BuffType buffType, int32_t enumIdx, double value);
};

}  // namespace Kelvaran::Core
