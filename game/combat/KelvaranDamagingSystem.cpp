/*
 * Resolves a hit from the critical roll to the rewards for a kill. GetDamage turns the attacker's
 * power into a Damage, and InflictDamage applies defence, rolls evasion, shows the effects and
 * takes the HP. If that leaves a target of the player at zero HP or below in a stage battle,
 * GiveKillRewards pays gold and items into the holdings. The class reaches the battle through the
 * callbacks in CombatLinks, most of which are tested before use, so an unset one skips its effect
 * or counts as zero.
 */
#include "game/combat/KelvaranDamagingSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/Explosion.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/PopupTexts.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/ItemType.h"
#include "game/common/MonetaryType.h"
#include "game/frame/PowerSaveManager.h"
#include "game/common/ChangeSourceType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/combat/PoolingManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

void FlyIcon(KillRewardIcon icon, const KelvaranCharacter& from) {
    if (const auto& fly = CombatLinks::Current().flyKillRewardIcon) fly(icon, from.transform().position());
}

bool IsPowerSaving() { return PowerSaveManager::HasInstance() && PowerSaveManager::Instance().isPowerSaving; }

}  // namespace

Damage KelvaranDamagingSystem::GetDamage(KelvaranCharacter* instigator, double criticalMultiplier, double criticalChance,
                                         const BigDecimal& power) {
    const auto base = static_cast<int32_t>(std::floor(criticalChance));
    // A negative chance skips the roll, and the hit goes out at plain power with a level below
    // zero, which counts as not critical.
    if (criticalChance < 0.0) return Damage(instigator, base, power);
    BigDecimal factored = GetCriticalFactoredPower(base, criticalMultiplier, criticalChance, power);
    // The roll's outcome is read from the amount. With chance 0.3 and multiplier 2, a successful
    // roll doubles the power and the level is 1; a failed one leaves the power equal and the level
    // 0. A multiplier of 1 or less never raises the power, so such a hit is not marked as critical
    // through this branch.
    if (factored > power) return Damage(instigator, static_cast<int32_t>(std::ceil(criticalChance)), std::move(factored));
    return Damage(instigator, base, power);
}

BigDecimal KelvaranDamagingSystem::GetCriticalFactoredPower(int32_t baseCriticalLevel, double criticalMultiplier,
                                                            double criticalChance, const BigDecimal& power) {
    const float r = Engine::Random::Value();
    // The whole part of the chance gives sure steps and the fraction is the chance of one more:
    // 1.3 gives two steps when r is at most 0.3, otherwise one. With multiplier 2 that is a factor
    // of 4 or 2.
    const int32_t steps = criticalChance - baseCriticalLevel >= r ? baseCriticalLevel + 1 : baseCriticalLevel;
    // The floor of 1 keeps a critical hit from ever being weaker than a plain one.
    double factor = std::pow(std::max(criticalMultiplier, 1.0), steps);
    if (!std::isfinite(factor)) {
        // Only broken data gets here (a NaN multiplier or steps past the double range); the hit
        // still lands, at the largest factor a double holds.
        KelvaranTools::LogWarning(fmt::format("Critical factor of multiplier {} over {} steps is out of range",
                                              criticalMultiplier, steps));
        factor = std::isnan(factor) ? 1.0 : std::numeric_limits<double>::max();
    }
    return power * BigDecimal(factor);
}

bool KelvaranDamagingSystem::EvasionCheck(double defenderEvasion) {
    return Engine::Random::Value() <= static_cast<float>(defenderEvasion);
}

// Returns the amount after defence, which may exceed the HP the target had left, or zero when the
// target has no health component, is dead or dodges. The damage is taken by value, so the caller's
// copy keeps its amount.
BigDecimal KelvaranDamagingSystem::InflictDamage(KelvaranCharacter& target, Damage damage, DealingType dealingType,
                                                 int32_t referenceIdx) {
    KelvaranCharacterHealth* health = target.characterHealth();
    if (!health || health->isDead) return BigDecimal::Zero();
    const KelvaranCharacterStatManager* stats = target.characterStatManager();
    const bool isPlayer = target.characterType() == CharacterType::Player;
    KelvaranSpecManager* hub = isPlayer ? &KelvaranSpecManager::Instance() : nullptr;

    // For the player the live multiplier and the hub's are multiplied: 0.8 and 0.5 let 40 per cent
    // of the hit through.
    const double defend = (stats ? stats->defendMultiplier() : 1.0) * (hub ? hub->defendMultiplier() : 1.0);
    damage.amount = damage.amount * BigDecimal(defend);
    // A negative amount would turn into healing, because ModifyHP below is given the negated
    // value.
    if (damage.amount < BigDecimal::Zero()) damage.amount = BigDecimal::Zero();

    // Unlike defence, the player's evasion comes from the hub alone; other targets use their own
    // live stat.
    const double evasion = hub ? hub->GetPlayerCharacterStat(CharacterStatType::Evasion) : (stats ? stats->evasion() : 0.0);
    if (EvasionCheck(evasion)) {
        PopupTexts::Show(target, PopupTextType::Evasion, kDodgeText);
        return BigDecimal::Zero();
    }

    PlayDamagedExplosion(target, target.transform().position() + target.centerOffset());
    PopupTextType textType;
    if (isPlayer) {
        if (UIManager::HasInstance()) UIManager::Instance().PlayHitEffect();
        textType = damage.criticalLevel >= 1 ? PopupTextType::PlayerCriticalDamage : PopupTextType::PlayerDamage;
    } else {
        // Only damage to targets other than the player is metered, after defence and including
        // anything beyond the remaining HP.
        if (const auto& meter = CombatLinks::Current().addDealingAmount) meter(dealingType, referenceIdx, damage.amount);
        textType = damage.criticalLevel > 0 ? PopupTextType::EnemyCriticalDamage : PopupTextType::EnemyDamage;
    }
    PopupTexts::Show(target, textType, damage.amount.ToStringCompressed());
    health->ModifyHP(-damage.amount);

    // Checked after ModifyHP so that it sees the new HP. A hit without an instigator can kill but
    // pays nothing.
    if (health->currentHP() <= BigDecimal::Zero() && damage.instigator &&
        damage.instigator->characterType() == CharacterType::Player &&
        CombatLinks::Current().BattleKind() == BattleType::Stage) {
        GiveKillRewards(target);
    }
    return damage.amount;
}

void KelvaranDamagingSystem::PlayDamagedExplosion(KelvaranCharacter& targetCharacter, Engine::Vector2 effectPos) {
    auto* pooler = PoolingManager::Instance().explosionPooler.Get();
    Engine::GameObject* object = pooler ? pooler->GetPooledObjectInOrder() : nullptr;
    Explosion* explosion = object ? object->GetComponent<Explosion>() : nullptr;
    // The explosion is only for show; without a pool or a free object the hit goes on without it.
    if (!explosion) return;
    const float spread = 0.75f * targetCharacter.basicStat().shadowOffset;
    // Scatter applies only to a negative shadow offset: -0.4 gives a spread of -0.3, and each axis
    // then moves by -0.3 to 0.3. The negated value is therefore the upper bound.
    if (spread < 0.0f) {
        // Draws from the presentation stream, so the scatter uses up none of the Random::Value
        // draws that decide criticals, evasion and loot.
        Engine::RandomStream& look = Engine::Random::Presentation();
        effectPos.x += look.Range(spread, -spread);
        effectPos.y += look.Range(spread, -spread);
    }
    object->transform().setPosition(effectPos);
    const bool isPlayer = targetCharacter.characterType() == CharacterType::Player;
    explosion->Explode(targetCharacter.basicStat().damagedExplosionID,
                       isPlayer ? COLOR_PRESET::ColorPresetPopupTextPhysicalDamage : Engine::Color(1, 1, 1, 1), false);
}

mpz_class KelvaranDamagingSystem::MultiplyGold(const mpz_class& base, double multiplier) {
    if (!std::isfinite(multiplier) || multiplier <= 0.0 || base <= 0) return 0;
    // "d.dddddddddddddde+XX": fifteen significant digits and the exponent.
    const std::string text = fmt::format("{:.14e}", multiplier);
    const size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // Dropping the point makes the digits a whole number 10^14 times too large, so the exponent is
    // lowered by 14 to match.
    const long exponent = std::stol(text.substr(e + 1)) - 14;
    // The first digit is never 0, since the multiplier is above zero here; GMP would otherwise
    // read a leading 0 as the mark of an octal number.
    mpz_class product = base * mpz_class(digits);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    // From 10^14 upwards the multiplier is a whole number in this form, so no division and no
    // rounding is needed.
    if (exponent >= 0) return product * scale;
    mpz_class truncated;
    mpz_tdiv_q(truncated.get_mpz_t(), product.get_mpz_t(), scale.get_mpz_t());
    return truncated;
}

void KelvaranDamagingSystem::GiveKillRewards(KelvaranCharacter& target) {
    const CombatLinks& links = CombatLinks::Current();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const double goldMultiplier = KelvaranSpecManager::Instance().goldEarningMultiplier();
    const int32_t tutorialIdx = links.basicTutorialCount ? links.basicTutorialCount() : 0;
    const bool tutorialsDone = tutorialIdx >= CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM;

    if (target.characterType() == CharacterType::EnemyBoss) {
        // Each boss pays its gold, even while others still stand; the check that follows holds
        // back the rest.
        const mpz_class gold = MultiplyGold(links.currentBossGoldBase ? links.currentBossGoldBase() : mpz_class(0), goldMultiplier);
        holdings.EarnMonetary(MonetaryType::Gold, gold, ChangeSourceType::StageEnemyBoss);
        FlyIcon(KillRewardIcon::Gold, target);
        // Only the last boss of the field pays the chests, the soul fire and the save.
        if (links.EnemyCount() > 0) return;
        if (tutorialsDone) {
            holdings.EarnItem(ItemType::FarmingChest, CORE_CONFIG::FARMING_CHEST_BOSS_DROP_BASE_COUNT);
            FlyIcon(KillRewardIcon::FarmingChest, target);
            if (IsPowerSaving()) PowerSaveManager::Instance().AddEarnedLoots(CORE_CONFIG::FARMING_CHEST_BOSS_DROP_BASE_COUNT);
        }
        const int32_t difficulty = links.currentBattleDifficulty ? links.currentBattleDifficulty() : 0;
        // Pays only at the front of the player's progress: with a best stage of 50, difficulty 49
        // qualifies and 48 does not.
        if (difficulty + 1 >= KelvaranPlayerManager::Instance().bestStage && difficulty >= kSoulFireMinStage) {
            holdings.EarnItem(ItemType::SoulFire, 1);
            // The tutorial step decides only whether the icon flies; the item is credited either
            // way.
            if (tutorialIdx >= kSoulFireTutorialIdx) FlyIcon(KillRewardIcon::SoulFire, target);
        }
        // Comes last so that the gold, chests and soul fire are already in the holdings when it
        // runs.
        if (links.syncData) links.syncData();
        return;
    }
    if (target.characterType() != CharacterType::Enemy) return;

    const mpz_class gold = MultiplyGold(links.currentGoldBase ? links.currentGoldBase() : mpz_class(0), goldMultiplier);
    holdings.EarnMonetary(MonetaryType::Gold, gold, ChangeSourceType::StageEnemy);
    const int32_t innerIdx = links.currentBasicTutorialInnerIdx ? links.currentBasicTutorialInnerIdx() : 0;
    // Early in the tutorial the gold is credited without its icon, which flies from step 1, inner
    // step 1 onwards.
    if (tutorialIdx > 1 || (tutorialIdx == 1 && innerIdx >= 1)) FlyIcon(KillRewardIcon::Gold, target);
    if (tutorialsDone) {
        const float chance = links.farmingChestLootChance ? links.farmingChestLootChance() : 0.0f;
        if (Engine::Random::Value() <= chance) {
            holdings.EarnItem(ItemType::FarmingChest, 1);
            FlyIcon(KillRewardIcon::FarmingChest, target);
            if (IsPowerSaving()) PowerSaveManager::Instance().AddEarnedLoots(1);
        }
        const std::optional<mpz_class> cubes = links.routineEventDarkCubes ? links.routineEventDarkCubes(10) : std::nullopt;
        // Rolled anew with the chest's chance, so one kill can give a chest, cubes, both or
        // neither. Without a cube amount no number is drawn.
        if (cubes && Engine::Random::Value() <= chance) {
            holdings.EarnMonetary(MonetaryType::DarkCube, *cubes, ChangeSourceType::StageEnemy);
            FlyIcon(KillRewardIcon::DarkCube, target);
        }
    }
    // Stands outside the tutorial check because regular enemies pay gold at every step of the
    // tutorial.
    if (IsPowerSaving()) PowerSaveManager::Instance().AddEarnedGold(gold);
}

}  // namespace Kelvaran::Core
