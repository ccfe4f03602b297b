/*
 * Keeps one double per stat in a list indexed by the enum's number, refilled from a table row at
 * spawn and changed by addition afterwards. Changes made through ModifyStat also reach the
 * character: Slow recolours the ground shadow, and Stun calls the character when its sum crosses
 * zero. InitWithBasicStat writes the list directly and so skips those reactions. The static
 * formatters at the end read no live stats and only turn the values they are given into text.
 */
#include "game/combat/KelvaranCharacterStatManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

namespace {

// The patterns below are constant and known to NumberFormat.
std::string Formatted(double value, std::string_view pattern) {
    // A pattern that Format rejects would give an empty text, not an error.
    return NumberFormat::Format(value, pattern).value_or(std::string());
}

std::string Percent(std::string_view numberText) {
    return KelvaranTools::GetLocalizedString("General", "PERCENT_N", numberText);
}

// The factor 100 is applied in BigDecimal, so the value does not pass through a double on its way
// to the text.
std::string PercentCompressed(const BigDecimal& value) { return Percent((value * BigDecimal(100)).ToStringCompressed()); }

constexpr Engine::Color kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void KelvaranCharacterStatManager::OnCreate() {
    CORE_CONFIG::STAT_CNT = kStatCount;
    character = gameObject().GetComponent<KelvaranCharacter>();
    InitStatManager();
}

// Gives the list its full length again, which the unchecked indexing in Stat and ModifyStat
// depends on.
void KelvaranCharacterStatManager::InitStatManager() { characterStats.assign(kStatCount, 0.0); }

void KelvaranCharacterStatManager::InitWithBasicStat(const CharacterBasicStat& basicStat, int32_t characterLevel) {
    level_ = characterLevel;
    // Writes the slot without ModifyStat's side effects, so resetting Stun or Slow here calls
    // nothing on the character.
    auto set = [this](CharacterStatType type, double value) { characterStats[static_cast<size_t>(type)] = value; };
    set(CharacterStatType::DefendMultiplier, 1.0 - basicStat.defendMultiplier);
    set(CharacterStatType::MoveSpeed, basicStat.moveSpeed);
    set(CharacterStatType::MoveSpeedMultiplier, 1.0);
    set(CharacterStatType::Tenacity, basicStat.tenacity);
    set(CharacterStatType::Evasion, basicStat.evasion);
    set(CharacterStatType::CriticalMultiplierStep1, basicStat.criticalMultiplierStep1);
    set(CharacterStatType::CriticalMultiplierStep2, basicStat.criticalMultiplierStep2);
    set(CharacterStatType::CriticalMultiplierStep3, basicStat.criticalMultiplierStep3);
    set(CharacterStatType::CriticalMultiplierStep4, basicStat.criticalMultiplierStep4);
    set(CharacterStatType::CriticalChance, basicStat.criticalChance);
    set(CharacterStatType::SuperArmor, 0.0);
    set(CharacterStatType::Stun, 0.0);
    set(CharacterStatType::Freeze, 0.0);
    set(CharacterStatType::Slow, 0.0);
    // Needed because the direct write of Slow above leaves the shadow in whatever colour it had
    // before.
    SetShadowColor(kOpaqueBlack);
}

void KelvaranCharacterStatManager::ModifyStat(CharacterStatType characterStatType, double value) {
    // The enum's number indexes the list unchecked, so an undefined value must be turned away
    // before the access.
    if (!Wrenfold::Tools::IsDefined(characterStatType)) {
        KelvaranTools::LogWarning("ModifyStat of the unknown character stat " +
                                  std::to_string(static_cast<int>(characterStatType)));
        return;
    }
    double& entry = characterStats[static_cast<size_t>(characterStatType)];
    const double old = entry;
    entry += value;
    if (characterStatType == CharacterStatType::Slow) {
        // Runs after the addition, so the colour follows the sum: with two slows of 0.3, taking
        // one away leaves 0.3 and the tint stays.
        SetShadowColor(SlowShadowColor());
    } else if (characterStatType == CharacterStatType::Stun && character) {
        // Only a crossing of zero counts, which lets stuns overlap. With two stuns of -1 the sum
        // goes 0, -1, -2 and Stun is called once; as they end it goes -1, 0 and UnStun is called
        // only at the last step.
        if (old >= 0.0 && entry < 0.0) character->Stun();
        else if (old < 0.0 && entry >= 0.0) character->UnStun();
    }
}

double KelvaranCharacterStatManager::moveSpeed() const {
    const double v = Stat(CharacterStatType::MoveSpeed);
    // Only the reading is floored, not the stored sum, so removing a buff restores the exact
    // value: 5 with -7 is stored as -2 and read as 0, and adding 7 back gives 5.
    return v > 0.0 ? v : 0.0;
}

double KelvaranCharacterStatManager::moveSpeedMultiplier() const {
    const double v = Stat(CharacterStatType::MoveSpeedMultiplier);
    return v > 0.0 ? v : 0.0;
}

Engine::Color KelvaranCharacterStatManager::SlowShadowColor() const {
    return isSlowed() ? Engine::Color(COLOR_PRESET::KELVARAN_COLOR_WATER[3]) : kOpaqueBlack;
}

void KelvaranCharacterStatManager::SetShadowColor(const Engine::Color& color) {
    if (character && character->characterBottomSpriteRenderer) character->characterBottomSpriteRenderer->color = color;
}

std::string KelvaranCharacterStatManager::CharacterStatToString(CharacterStatType type, double value) {
    switch (type) {
        case CharacterStatType::CriticalChance:
        case CharacterStatType::Tenacity:
        case CharacterStatType::Evasion:
        case CharacterStatType::DefendMultiplier:
        case CharacterStatType::MoveSpeedMultiplier:
            // These stats are stored as fractions: 0.125 becomes "12.5" before the percent text
            // goes around it.
            return Percent(Formatted(value * 100.0, "#,0.##"));
        case CharacterStatType::CriticalMultiplierStep1:
        case CharacterStatType::CriticalMultiplierStep2:
        case CharacterStatType::CriticalMultiplierStep3:
        case CharacterStatType::CriticalMultiplierStep4:
            return Percent(BigDecimal(value * 100.0).ToStringCompressed());
        case CharacterStatType::MoveSpeed:
            return Formatted(value, "#,0.##");
        default:
            return Formatted(value, "#,0");
    }
}

std::string KelvaranCharacterStatManager::SkillStatToString(SkillStatType type, double value) {
    switch (type) {
        case SkillStatType::SkillCooldownMultiplier:
        case SkillStatType::SkillRepeatTermMultiplier:
        case SkillStatType::SkillRangeMultiplier:
        case SkillStatType::SkillDurationMultiplier:
            return Percent(Formatted(value * 100.0, "#,0.##"));
        case SkillStatType::SkillRepeatTerm:
            return Formatted(value, "#,0.##");
        default:
            return Formatted(value, "#,0");
    }
}

std::string KelvaranCharacterStatManager::PlayerOnlyBuffToString(PlayerOnlyBuff type, const BigDecimal& value) {
    switch (type) {
        case PlayerOnlyBuff::Power:
        case PlayerOnlyBuff::Health:
            return value.ToStringCompressed();
        case PlayerOnlyBuff::HealthChargingSpeed:
            return KelvaranTools::GetLocalizedString("General", "PER_SEC",
                                                     Percent(Formatted(value.ToDouble() * 100.0, "#,0.###")));
        case PlayerOnlyBuff::DamagedInvincibleDuration:
            return Formatted(value.ToDouble(), "#,0.##");
        default:
            // The default branch catches the defined members not listed above as well as numbers
            // outside the enum, and only the former are fractions to be shown as per cent.
            if (!Wrenfold::Tools::IsDefined(type)) return value.ToStringCompressed();
            return PercentCompressed(value);
    }
}

}  // namespace Kelvaran::Core
