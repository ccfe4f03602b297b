#pragma once

#include <string>

#include "game/holdings/CharacterStatType.h"
#include "game/holdings/PlayerOnlyBuff.h"
#include "game/holdings/SkillStatType.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

// The texts of stat values on the growth and detail screens. "PERCENT_N" and "PER_SEC" are the
// localised texts of those keys ("General") around the number text.
class KelvaranCharacterStatManager {
public:
    // Chances, tenacity, evasion, defence and the speed multiplier as per cent "#,0.##"; the critical
    // steps as per cent in letter units; the move speed "#,0.##"; the others "#,0".
    static std::string CharacterStatToString(CharacterStatType type, double value);
    // The four multipliers as per cent "#,0.##"; the repeat term "#,0.##"; the others "#,0".
    static std::string SkillStatToString(SkillStatType type, double value);
    // Power and health (and any number past the last member) in letter units; the charging speed as
    // per cent per second "#,0.###"; the invincibility seconds "#,0.##"; the others per cent in letter units.
    static std::string PlayerOnlyBuffToString(PlayerOnlyBuff type, const BigDecimal& value);
};

}  // namespace Kelvaran::Core
