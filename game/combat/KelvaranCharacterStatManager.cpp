#include "game/combat/KelvaranCharacterStatManager.h"

#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

namespace {

// The patterns below are constant and known to NumberFormat.
std::string Formatted(double value, std::string_view pattern) {
    return NumberFormat::Format(value, pattern).value_or(std::string());
}

std::string Percent(std::string_view numberText) {
    return KelvaranTools::GetLocalizedString("General", "PERCENT_N", numberText);
}

std::string PercentCompressed(const BigDecimal& value) { return Percent((value * BigDecimal(100)).ToStringCompressed()); }

}  // namespace

std::string KelvaranCharacterStatManager::CharacterStatToString(CharacterStatType type, double value) {
    switch (type) {
        case CharacterStatType::CriticalChance:
        case CharacterStatType::Tenacity:
        case CharacterStatType::Evasion:
        case CharacterStatType::DefendMultiplier:
        case CharacterStatType::MoveSpeedMultiplier:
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
            if (!Wrenfold::Tools::IsDefined(type)) return value.ToStringCompressed();
            return PercentCompressed(value);
    }
}

}  // namespace Kelvaran::Core
