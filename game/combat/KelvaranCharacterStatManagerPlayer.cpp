/*
 * Extends the stat list for the leader, whose base stats also go to the stat hub as additive buffs
 * under one key. At spawn the base class fills the live list first, then the buffs are built from
 * it. Later changes through ModifyStat stay in the live list and update only the shield and the
 * followers' shadows.
 */
#include "game/combat/KelvaranCharacterStatManagerPlayer.h"

#include "engine/core/GameObject.h"
#include "game/combat/CombatLinks.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/KelvaranSpecManager.h"

namespace Kelvaran::Core {

namespace {

SpecBuff AddSpec(BuffType type, int32_t enumIdx, const BigDecimal& value) {
    SpecBuff buff;
    buff.buffType = type;
    buff.enumIdx = enumIdx;
    buff.targetIdx = -1;
    buff.buffValue = value;
    buff.calcType = SpecBuffCalcType::Add;
    return buff;
}

}  // namespace

std::vector<SpecBuff> KelvaranCharacterStatManagerPlayer::BasicStatSpecBuffs(const CharacterBasicStat& basicStat) const {
    std::vector<SpecBuff> specs;
    // Slot 0 is skipped; the other slots are taken from the live list, apart from the two replaced
    // below.
    for (int32_t i = 1; i < kStatCount; ++i) {
        double value = characterStats[static_cast<size_t>(i)];
        // The live list holds 1 minus the row's reduction, while the hub is given the reduction
        // itself: a row value of 0.2 is 0.8 in the list and 0.2 here.
        if (i == static_cast<int32_t>(CharacterStatType::DefendMultiplier)) value = basicStat.defendMultiplier;
        if (i == static_cast<int32_t>(CharacterStatType::MoveSpeed)) value = CORE_CONFIG::DEFAULT_HERO_MOVE_SPEED;
        specs.push_back(AddSpec(BuffType::CharacterStat, i, BigDecimal(value)));
    }
    specs.push_back(AddSpec(BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::Power), BigDecimal(1000)));
    specs.push_back(AddSpec(BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::Health), BigDecimal(1000)));
    specs.push_back(AddSpec(BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::DamagedInvincibleDuration),
                            BigDecimal(static_cast<double>(0.2f))));
    return specs;
}

void KelvaranCharacterStatManagerPlayer::InitWithBasicStat(const CharacterBasicStat& basicStat, int32_t characterLevel) {
    // Must come first, since BasicStatSpecBuffs and ShowShield both read the list that this call
    // fills.
    KelvaranCharacterStatManager::InitWithBasicStat(basicStat, characterLevel);
    KelvaranSpecManager::Instance().AddBuff(kBasicStatKey, BasicStatSpecBuffs(basicStat));
    if (const auto& shadows = CombatLinks::Current().setAllPartyHeroShadowColor) shadows(Engine::Color(0, 0, 0, 1));
    ShowShield();
}

void KelvaranCharacterStatManagerPlayer::ModifyStat(CharacterStatType characterStatType, double value) {
    KelvaranCharacterStatManager::ModifyStat(characterStatType, value);
    if (characterStatType == CharacterStatType::SuperArmor) {
        ShowShield();
    } else if (characterStatType == CharacterStatType::Slow) {
        // The base call has already changed Slow, so the followers get the same colour as the
        // leader's own shadow.
        if (const auto& shadows = CombatLinks::Current().setAllPartyHeroShadowColor) shadows(SlowShadowColor());
    }
}

void KelvaranCharacterStatManagerPlayer::ShowShield() {
    if (superArmorShieldObj) superArmorShieldObj->SetActive(superArmor() > 0.0);
}

}  // namespace Kelvaran::Core
