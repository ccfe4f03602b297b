#include "game/combat/KelvaranBuffingSystem.h"

#include "game/holdings/CharacterStatType.h"
#include "game/holdings/PlayerOnlyBuff.h"
#include "game/holdings/SkillStatType.h"

namespace Kelvaran::Core {

bool KelvaranBuffingSystem::IsLessBetter(BuffType buffType, int32_t enumIdx) {
    switch (buffType) {
        case BuffType::CharacterStat:
            return enumIdx == static_cast<int32_t>(CharacterStatType::DefendMultiplier);
        case BuffType::PlayerOnlyBuff:
            return enumIdx == static_cast<int32_t>(PlayerOnlyBuff::BasicSkillCooldownMultiplier) ||
                   enumIdx == static_cast<int32_t>(PlayerOnlyBuff::ActiveSkillCooldownMultiplier) ||
                   enumIdx == static_cast<int32_t>(PlayerOnlyBuff::SpecialCooldownMultiplier);
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat:
            return enumIdx == static_cast<int32_t>(SkillStatType::SkillCooldown) ||
                   enumIdx == static_cast<int32_t>(SkillStatType::SkillCooldownMultiplier) ||
                   enumIdx == static_cast<int32_t>(SkillStatType::SkillRepeatTerm) ||
                   enumIdx == static_cast<int32_t>(SkillStatType::SkillRepeatTermMultiplier);
        default:
            return false;
    }
}

BigDecimal KelvaranBuffingSystem::GetSignCorrectedBuffValue(BuffType buffType, int32_t enumIdx, const BigDecimal& value) {
    return IsLessBetter(buffType, enumIdx) ? -value : value;
}

double KelvaranBuffingSystem::GetSignCorrectedBuffValue(BuffType buffType, int32_t enumIdx, double value) {
    return IsLessBetter(buffType, enumIdx) ? -value : value;
}

}  // namespace Kelvaran::Core
