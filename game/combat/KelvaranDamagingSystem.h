#pragma once

#include <gmpxx.h>

#include <cstdint>

#include "engine/core/Vector2.h"
#include "game/combat/Damage.h"
#include "game/common/DealingType.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// Where every hit ends: the critical roll, then defence, evasion, the hit burst, the floating number,
// the damage meter, the health and, for a kill by the player's side in a stage battle, the kill
// rewards. No state; the rolls draw from the gameplay stream, the burst's jitter from the look's.
class KelvaranDamagingSystem {
public:
    static constexpr const char* kDodgeText = "Dodge!";
    static constexpr int32_t kSoulFireTutorialIdx = 22;
    static constexpr int32_t kSoulFireMinStage = 10;

    // A chance c gives floor(c) sure critical steps and one more with the chance's fraction; each step
    // multiplies by max(multiplier, 1). The level is ceil(c) when the damage rose, else floor(c).
    static Damage GetDamage(KelvaranCharacter* instigator, double criticalMultiplier, double criticalChance,
                            const BigDecimal& power);
    static BigDecimal GetCriticalFactoredPower(int32_t baseCriticalLevel, double criticalMultiplier,
                                               double criticalChance, const BigDecimal& power);
    // Answers the defended amount dealt, 0 when the target was already dead or evaded.
    static BigDecimal InflictDamage(KelvaranCharacter& target, Damage damage, DealingType dealingType,
                                    int32_t referenceIdx);
    static bool EvasionCheck(double defenderEvasion);
    static void PlayDamagedExplosion(KelvaranCharacter& targetCharacter, Engine::Vector2 effectPos);
    // base x multiplier truncated toward zero, exactly: the multiplier counts with its first 15
    // significant digits, as a decimal. Never below 0.
    static mpz_class MultiplyGold(const mpz_class& base, double multiplier);

private:
    static void GiveKillRewards(KelvaranCharacter& target);
};

}  // namespace Kelvaran::Core
