/*
 * Turns a buff into changes of a character's stats. ApplyBuff and ApplyDebuff set the flag and
 * hand over to ProcessBuff, which combines two signs: whether less is better for the stat, and
 * whether the change is a debuff.
 */
#include "game/combat/KelvaranBuffingSystem.h"

#include "engine/core/GameObject.h"
#include "game/combat/Buff.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/PopupTexts.h"
#include "game/common/CharacterStatType.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/common/SkillStatType.h"

namespace Kelvaran::Core {

// enumIdx has a meaning only together with buffType, which decides the enum it is compared with. A
// new stat where less is better has to be listed here, or its buffs would make it worse.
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

void KelvaranBuffingSystem::ApplyBuff(KelvaranCharacter& target, Buff& buff) {
    // The flag is written into the caller's buff and stays there, so it tells the direction
    // applied last.
    buff.buffSpec.isDebuff = false;
    ProcessBuff(target, buff);
}

void KelvaranBuffingSystem::ApplyDebuff(KelvaranCharacter& target, Buff& debuff) {
    debuff.buffSpec.isDebuff = true;
    ProcessBuff(target, debuff);
}

void KelvaranBuffingSystem::ProcessBuff(KelvaranCharacter& target, const Buff& buff) {
    const BuffSpec& change = buff.buffSpec;
    // Changes of the other buff types leave the character untouched.
    if (change.buffType != BuffType::CharacterStat) return;
    KelvaranCharacterStatManager* stats = target.characterStatManager();
    if (!stats) return;
    const auto stat = static_cast<CharacterStatType>(change.enumIdx);
    const double value = GetSignCorrectedBuffValue(BuffType::CharacterStat, change.enumIdx, change.buffValue);
    // A debuff of 0.2 on DefendMultiplier is first corrected to -0.2 and then negated, so the stat
    // rises by 0.2, which is worse for the target. The same debuff on MoveSpeed subtracts 0.2.
    stats->ModifyStat(stat, change.isDebuff ? -value : value);
    if ((stat == CharacterStatType::MoveSpeed || stat == CharacterStatType::MoveSpeedMultiplier) &&
        change.buffDuration > 0.0f) {
        // A timed slow adds 1 and its reversal through ApplyBuff takes 1 away, back to where it
        // began. Both calls test buffDuration, so it must still be positive at the reversal or the
        // count stays raised.
        stats->ModifyStat(CharacterStatType::Slow, change.isDebuff ? 1.0 : -1.0);
    } else if (stat == CharacterStatType::Stun && change.isDebuff) {
        PopupTexts::Show(target, PopupTextType::Debuff, stunnedText);
    }
}

}  // namespace Kelvaran::Core
