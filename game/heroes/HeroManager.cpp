/*
 * Turns hero levels and copies held into derived numbers: level-up costs, total experience,
 * per-attribute and per-pool tallies, and the buffs a hero or the leader grants. Levels are read
 * afresh from the property manager, while the tallies are snapshots taken when their method runs,
 * so they lag behind a level change until it runs again. OnCreate has to come first, since it
 * sizes the tables that the other methods index or refill in place. Leader changes go out through
 * ApplyLeaderEffect, which feeds the spec manager and then the synergy manager.
 */
#include "game/heroes/HeroManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kTierStep = 10;
constexpr int32_t kMaxRegularCost = 20;

// Adds to the attribute's slot. An index past the end is dropped, and so is a negative one,
// because the cast to size_t makes it huge.
void AddToAttribute(std::vector<int32_t>& entries, SynergyAttribute attribute, int32_t amount) {
    const auto index = static_cast<size_t>(Wrenfold::Tools::ToInt(attribute));
    if (index < entries.size()) entries[index] += amount;
}

}  // namespace

void HeroManager::OnCreate() {
    WFSingleton<HeroManager>::OnCreate();
    heroesExpPartialSumList.assign(CORE_CONFIG::MAX_HERO_LEVEL, 0);
    // Entry k is the cost of going from level 1 to level k + 1. With costs 1, 1, 2 for levels 1 to
    // 3, entries 0 to 3 are 0, 1, 2, 4. The cost at level 0 is left out.
    for (int32_t k = 1; k < CORE_CONFIG::MAX_HERO_LEVEL; ++k) {
        heroesExpPartialSumList[k] = heroesExpPartialSumList[k - 1] + GetAmountToLevelUp(k);
    }
    // The last entry is the cost from level 1 to MAX_HERO_LEVEL, so back() needs that constant to
    // be at least 1.
    heroMaxExp = heroesExpPartialSumList.back();
    heroesTotalLevelEachAttribute.assign(kAttributeEntries, 0);
    heroesCountEachAttribute.assign(kAttributeEntries, 0);
    heroesPerSummonPool.assign(kSummonPoolEntries, 0);
}

// Cost of leaving the given level. A step that lands on a multiple of ten costs that whole number:
// 9 costs 10, 39 costs 40. Others cost half the next level, rounded down and capped: 8 costs 4, 10
// costs 5, 60 costs 20.
int32_t HeroManager::GetAmountToLevelUp(int32_t level) {
    if ((level + 1) % kTierStep == 0) return level + 1;
    // Halving would give 0 here, making the first level free.
    if (level == 0) return 1;
    return std::min((level + 1) / 2, kMaxRegularCost);
}

// Starts at 0.2 and gains 0.01 per level above the first: level 11 gives 0.3. Level 0 or below
// counts as level 1.
float HeroManager::GetAttributePower(int32_t level) {
    return static_cast<float>(std::max(1, level) - 1) * 0.01f + 0.2f;
}

int32_t HeroManager::GetHeroCurrentTotalExp(int32_t heroIdx) const {
    const int32_t level = std::clamp(Level(heroIdx), 0, CORE_CONFIG::MAX_HERO_LEVEL);
    const int32_t held = KelvaranPropertyManager::Instance().GetPropertyAmount(PropertyType::Hero, heroIdx);
    // The sum for reaching a level sits one entry below it: level 4 reads entry 3, which is 4, so
    // 5 copies held make 9. Levels 0 and 1 both read entry 0 and have spent nothing.
    const auto spentIndex = static_cast<size_t>(std::max(0, level - 1));
    const int32_t spent = spentIndex < heroesExpPartialSumList.size() ? heroesExpPartialSumList[spentIndex] : 0;
    return spent + held;
}

int32_t HeroManager::Level(int32_t heroIdx) {
    return KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, heroIdx);
}

std::vector<SynergyAttribute> HeroManager::GetHeroAttributes(int32_t heroIdx) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    // Hero indices start at 1, so 0 and anything past the champion table yield an empty list.
    if (heroIdx <= 0 || heroIdx >= assets.GetChampCount()) return {};
    return assets.GetChampBasicStat(heroIdx).attributes;
}

// Takes the attributes from the hero's roster cell, not from the asset data as GetHeroAttributes
// does. Without a roster or cell it logs and returns nothing, so that hero adds to no attribute
// tally.
std::vector<SynergyAttribute> HeroManager::CellAttributes(int32_t heroIdx) {
    const CharacterSelectPopup* roster = HeroesLinks::Find(&HeroesLinks::characterSelectPopup);
    const CharacterSelectIndex* cell = roster ? roster->GetCharacterSelectIndex(heroIdx) : nullptr;
    if (!cell) {
        KelvaranTools::LogError(fmt::format("Hero totals: hero {} has no roster cell", heroIdx));
        return {};
    }
    return {cell->elementalAttribute, cell->classAttribute};
}

void HeroManager::UpdateHeroesTotalLevel() {
    heroesTotalLevel = 0;
    for (int32_t hero = 1; hero <= CORE_CONFIG::HERO_CNT; ++hero) heroesTotalLevel += Level(hero);
    CharacterSelectPopup* roster = HeroesLinks::Find(&HeroesLinks::characterSelectPopup);
    // The total is already stored by now; without a roster just the label is skipped.
    if (!roster) return;
    roster->SetHeroesTotalLevelText(HeroesLinks::Current().NickName() + " " +
                                    KelvaranTools::GetLocalizedString("General", "HEROES_TOTAL_LEVEL", heroesTotalLevel));
}

void HeroManager::RecalculateTotalLevelsPerAttribute() {
    // Zeroed first, since the loop adds to the slots and a second run would otherwise double them.
    std::fill(heroesTotalLevelEachAttribute.begin(), heroesTotalLevelEachAttribute.end(), 0);
    for (int32_t hero = 1; hero <= CORE_CONFIG::HERO_CNT; ++hero) {
        const int32_t level = Level(hero);
        if (level <= 0) continue;
        // A level 30 hero adds 30 to its element's slot and 30 to its class's slot.
        for (SynergyAttribute attribute : CellAttributes(hero)) AddToAttribute(heroesTotalLevelEachAttribute, attribute, level);
    }
}

void HeroManager::RecalculateCountsPerAttribute() {
    std::fill(heroesCountEachAttribute.begin(), heroesCountEachAttribute.end(), 0);
    for (int32_t hero = 1; hero <= CORE_CONFIG::HERO_CNT; ++hero) {
        if (Level(hero) <= 0) continue;
        for (SynergyAttribute attribute : CellAttributes(hero)) AddToAttribute(heroesCountEachAttribute, attribute, 1);
    }
}

void HeroManager::ReCalculateHeroesPerSummonPoolCount() {
    std::fill(heroesPerSummonPool.begin(), heroesPerSummonPool.end(), 0);
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    // Bounded by the champion table as well, because the pool number is looked up there by hero
    // index.
    for (int32_t hero = 1; hero <= CORE_CONFIG::HERO_CNT && hero < assets.GetChampCount(); ++hero) {
        if (Level(hero) <= 0) continue;
        const int32_t pool = assets.GetHeroPoolNumber(hero);
        // Slot 0 stays at zero: pool numbers below 1 or beyond the table are not counted.
        if (pool > 0 && pool < kSummonPoolEntries) ++heroesPerSummonPool[static_cast<size_t>(pool)];
    }
}

// One buff per attribute, each adding 1 to that attribute's count, so a hero with two attributes
// yields two buffs.
std::vector<SpecBuff> HeroManager::GetLeaderEffectSpecBuffs(int32_t heroIdx) const {
    std::vector<SpecBuff> buffs;
    for (SynergyAttribute attribute : GetHeroAttributes(heroIdx)) {
        buffs.push_back(SpecBuff{.buffType = BuffType::SynergyAttributeCount,
                                 .enumIdx = Wrenfold::Tools::ToInt(attribute),
                                 .targetIdx = -1,
                                 .buffValue = BigDecimal(1),
                                 .calcType = SpecBuffCalcType::Add});
    }
    return buffs;
}

// The tier follows from the level passed in, not the hero's current one, so a caller can ask about
// another level.
std::vector<SpecBuff> HeroManager::GetCurrentHeroPassiveSpecBuffs(int32_t heroIdx, int32_t level) const {
    const int32_t tier = KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, heroIdx, level);
    return {KelvaranAssetManager::GetHeroPassiveSpecBuff(tier)};
}

std::vector<SpecBuff> HeroManager::GetCurrentHeroAttributePassiveSpecBuffs(int32_t heroIdx, int32_t heroLevel) const {
    std::vector<SpecBuff> specs;
    try {
        specs = KelvaranAssetManager::Instance().GetPropertySpecs(PropertyType::Hero, heroIdx);
    } catch (const std::out_of_range& missing) {
        KelvaranTools::LogError(fmt::format("Hero {} has no attribute specs: {}", heroIdx, missing.what()));
        return {};
    }
    const BigDecimal power(static_cast<double>(GetAttributePower(heroLevel)));
    // Every spec's value is overwritten with the power for the given level; the other fields stay
    // as the asset data has them.
    for (SpecBuff& spec : specs) spec.buffValue = power;
    return specs;
}

void HeroManager::ApplyLeaderEffect() {
    const int32_t leader = KelvaranPlayerManager::Instance().GetLeader();
    // With no leader an empty list is still sent under the same key, rather than skipping the
    // call.
    KelvaranSpecManager::Instance().AddBuff(std::string(kLeaderEffectKey),
                                            leader > 0 ? GetLeaderEffectSpecBuffs(leader) : std::vector<SpecBuff>{});
    ReApplyLeaderMaxSynergy();
}

void HeroManager::ReApplyLeaderMaxSynergy() {
    const int32_t leader = KelvaranPlayerManager::Instance().GetLeader();
    const std::vector<SynergyAttribute> attributes = leader > 0 ? GetHeroAttributes(leader) : std::vector<SynergyAttribute>{};
    // Order matters: the first attribute is passed as the element, the second as the class. All
    // stands in for a missing one, and for both when there is no leader.
    const SynergyAttribute element = attributes.size() > 0 ? attributes[0] : SynergyAttribute::All;
    const SynergyAttribute cls = attributes.size() > 1 ? attributes[1] : SynergyAttribute::All;
    KelvaranSynergyManager::Instance().ReApplyMaxSynergyAttributes(element, cls);
}

}  // namespace Kelvaran::Core
