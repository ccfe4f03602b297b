#pragma once

#include <cstdint>
#include <string>

#include "game/common/BuffType.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

class Buff;
class KelvaranCharacter;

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

    // The buff's change added (ApplyBuff) or taken away (ApplyDebuff); each sets the buff's isDebuff.
    static void ApplyBuff(KelvaranCharacter& target, Buff& buff);
    static void ApplyDebuff(KelvaranCharacter& target, Buff& debuff);
    // Only character stats change: the sign-corrected value is added (isDebuff false) or subtracted.
    // A timed change of speed also counts in Slow (+1 while a debuff holds, -1 while a buff holds);
    // taking Stun away shows the stunned text.
    static void ProcessBuff(KelvaranCharacter& target, const Buff& buff);
};

}  // namespace Kelvaran::Core
