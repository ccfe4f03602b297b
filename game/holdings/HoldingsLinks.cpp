#include "game/holdings/HoldingsLinks.h"

#include "game/combat/SkillType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/ui/GapInfoType.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/ToastType.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

HoldingsLinks& HoldingsLinks::Current() {
    static HoldingsLinks links;
    return links;
}

void HoldingsLinks::LinkAssetRegistry(HoldingsLinks& links) {
    links.upgradeCount = &KelvaranAssetManager::GetUpgradeCount;
    links.totalPassiveSpecs = [](PropertyType kind) {
        const std::vector<int32_t>& levels = KelvaranPropertyManager::Instance().GetPropertyLevelList(kind);
        return KelvaranAssetManager::Instance().GetTotalPropertyPassiveSpecList(
            kind, levels, [](int32_t idx, int32_t level) {
                return KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, idx, level);
            });
    };
    links.equipSpecs = [](PropertyType kind, int32_t idx, int32_t level) {
        return KelvaranAssetManager::Instance().GetPropertyEquipSpecsWithLevel(kind, idx, level);
    };
    links.ownSpecs = [](PropertyType kind, int32_t idx, int32_t level) {
        return KelvaranAssetManager::Instance().GetPropertyPassiveSpecsWithLevel(kind, idx, level, false);
    };
    links.heroAttributeSpecs = [](int32_t heroIdx, int32_t level) {
        return KelvaranAssetManager::Instance().GetHeroAttributePassiveSpecBuffs(heroIdx, level);
    };
    links.skillTier = [](PropertyType kind, int32_t idx) {
        const SkillType type = kind == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        if (idx < 0 || idx >= assets.GetIdleSkillCount(type)) return 0;
        return assets.GetIdleSkillInfo(type, idx).tier;
    };
    links.isShadowHero = [](int32_t heroIdx) { return KelvaranAssetManager::Instance().IsShadowHero(heroIdx); };
    links.growthSpec = [](int32_t growthIdx) -> std::optional<GrowthSpec> {
        const auto& specs = KelvaranAssetManager::Instance().growthSpecs();
        if (growthIdx < 0 || growthIdx >= static_cast<int32_t>(specs.size())) return std::nullopt;
        return specs[static_cast<size_t>(growthIdx)];
    };
    links.traitEntryInfos = [] { return KelvaranAssetManager::Instance().traitEntryInfos(); };
    links.hasIcon = [](std::string_view iconId) { return KelvaranAssetManager::Instance().HasIcon(iconId); };
}

void HoldingsLinks::LinkHeroesAndStages(HoldingsLinks& links) {
    links.heroLevelCost = &HeroManager::GetAmountToLevelUp;
    links.heroPassiveSpecs = [](int32_t heroIdx, int32_t level) {
        return HeroManager::Instance().GetCurrentHeroPassiveSpecBuffs(heroIdx, level);
    };
    links.heroAttributeSpecs = [](int32_t heroIdx, int32_t level) {
        return HeroManager::Instance().GetCurrentHeroAttributePassiveSpecBuffs(heroIdx, level);
    };
    links.heroTotalExp = [](int32_t heroIdx) -> int64_t { return HeroManager::Instance().GetHeroCurrentTotalExp(heroIdx); };
    links.heroMaxExp = []() -> int64_t { return HeroManager::Instance().heroMaxExp; };
    links.partyPosition = [](int32_t heroIdx) {
        return heroIdx > 0 ? KelvaranPlayerManager::Instance().GetJoinedPos(heroIdx) : -1;
    };
    links.partyHeroLevelChanged = [](int32_t position, int32_t, int32_t) {
        if (position == 0) HeroManager::Instance().ApplyLeaderEffect();
    };
    links.reApplySynergy = [] { KelvaranSynergyManager::Instance().ReApplySynergy(); };
    links.goldByLevel = &KelvaranLevelManager::CalculateGoldByLevelForCsv;
    links.earnDungeonKey = [](DungeonType type, int32_t amount, ChangeSourceType source) {
        DungeonManager::Instance().EarnDungeonKey(type, amount, source, true);
    };
    links.dungeonRemaining = [](DungeonType type) -> int64_t {
        const auto& counts = DungeonManager::Instance().dungeonRemainingCounts;
        const auto idx = static_cast<size_t>(type);
        return idx < counts.size() ? counts[idx] : 0;
    };
    links.bestStage = [] { return KelvaranPlayerManager::Instance().bestStage; };
}

void HoldingsLinks::LinkUI(HoldingsLinks& links) {
    links.showBattlePowerGap = [](const BigDecimal& before, const BigDecimal& after) {
        UIManager::Instance().ShowGapInfo(before, after, GapInfoType::BattlePower, 0);
    };
    links.showMaxHealthGap = [](const BigDecimal& before, const BigDecimal& after) {
        UIManager::Instance().ShowGapInfo(before, after, GapInfoType::MaxHealth, 0);
    };
    links.showInfoToast = [](const std::string& text) { UIManager::Instance().ShowToast(text, ToastType::INFO); };
    links.showErrorToast = [](const std::string& text) { UIManager::Instance().ShowToast(text, ToastType::ERROR); };
    links.playUiSound = [](int32_t index) { KelvaranAudioManager::Instance().PlayUiSound(index); };
    links.pushToUIStack = [](IStackableUI& element) { UIManager::Instance().PushToUIStack(element); };
    links.removeFromUIStack = [](IStackableUI& element) { UIManager::Instance().RemoveFromUIStack(element); };
}

}  // namespace Kelvaran::Core
