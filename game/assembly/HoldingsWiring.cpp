/*
 * Fills a HoldingsLinks with callables through which the holdings reach the asset registry,
 * heroes, party, UI, shop and server. Wiring only assigns: the lambdas look up the manager
 * singletons when a link is called, so no manager is touched while the links are being set.
 * LinkAll runs the groups in a fixed order, and a later group overwrites a link that an earlier
 * one has set. Links that need a popup test for it on each call and do nothing, or return an empty
 * result, when it is absent. LinkConfirmPopup works on a different object and is not part of
 * LinkAll.
 */
#include "game/assembly/HoldingsWiring.h"

#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/RewardIcon.h"
#include "game/assembly/BattleWiring.h"
#include "game/combat/KelvaranBuffingSystem.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/common/SkillType.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/CollectionPopup.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/shop/FarmingManager.h"
#include "game/shop/ShopListIndexAd.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/common/KstCalendar.h"
#include "game/ui/InfoPopup.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/EnumNames.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "game/data/SessionCalls.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/GapInfoType.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/ToastType.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

void HoldingsWiring::LinkAssetRegistry(HoldingsLinks& links) {
    links.upgradeCount = &KelvaranAssetManager::GetUpgradeCount;
    // Joins two managers: the levels come from the property manager and the specs from the asset
    // registry, which asks back through the callback for the tier that goes with an index and a
    // level.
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
    // LinkHeroesAndStages sets this same link again. The registry's version stays in force only if
    // that group does not run afterwards.
    links.heroAttributeSpecs = [](int32_t heroIdx, int32_t level) {
        return KelvaranAssetManager::Instance().GetHeroAttributePassiveSpecBuffs(heroIdx, level);
    };
    links.skillTier = [](PropertyType kind, int32_t idx) {
        // Every kind other than BasicSkill is looked up as an active skill, so callers should pass
        // only the two skill kinds.
        const SkillType type = kind == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        // The index is checked against the count of that skill type before the lookup; anything
        // outside yields tier 0. With 20 skills of the type, 19 is the last index looked up, while
        // 20 and -1 both give 0.
        if (idx < 0 || idx >= assets.GetIdleSkillCount(type)) return 0;
        return assets.GetIdleSkillInfo(type, idx).tier;
    };
    links.isShadowHero = [](int32_t heroIdx) { return KelvaranAssetManager::Instance().IsShadowHero(heroIdx); };
    links.heroPoolNumber = [](int32_t heroIdx) { return KelvaranAssetManager::Instance().GetHeroPoolNumber(heroIdx); };
    // The return type is spelled out because the two returns differ: nullopt for an index outside
    // the list, otherwise a copy of the spec. The caller's copy stays valid whatever later happens
    // to the registry's list.
    links.growthSpec = [](int32_t growthIdx) -> std::optional<GrowthSpec> {
        const auto& specs = KelvaranAssetManager::Instance().growthSpecs();
        if (growthIdx < 0 || growthIdx >= static_cast<int32_t>(specs.size())) return std::nullopt;
        return specs[static_cast<size_t>(growthIdx)];
    };
    // A lambda without a stated return type returns by value, so callers get their own copy of the
    // entries on each call.
    links.traitEntryInfos = [] { return KelvaranAssetManager::Instance().traitEntryInfos(); };
    links.hasIcon = [](std::string_view iconId) { return KelvaranAssetManager::Instance().HasIcon(iconId); };
}

void HoldingsWiring::LinkHeroesAndStages(HoldingsLinks& links) {
    links.heroLevelCost = &HeroManager::GetAmountToLevelUp;
    links.heroPassiveSpecs = [](int32_t heroIdx, int32_t level) {
        return HeroManager::Instance().GetCurrentHeroPassiveSpecBuffs(heroIdx, level);
    };
    // Replaces the link of the same name set by LinkAssetRegistry, so hero attribute specs are
    // answered by HeroManager once this group has run after that one.
    links.heroAttributeSpecs = [](int32_t heroIdx, int32_t level) {
        return HeroManager::Instance().GetCurrentHeroAttributePassiveSpecBuffs(heroIdx, level);
    };
    links.heroTotalExp = [](int32_t heroIdx) -> int64_t { return HeroManager::Instance().GetHeroCurrentTotalExp(heroIdx); };
    links.heroMaxExp = []() -> int64_t { return HeroManager::Instance().heroMaxExp; };
    // Indices of 0 and below count as no hero and give -1 without asking the player manager, which
    // matches the 0 that partyHeroAt returns for a position with nobody to report.
    links.partyPosition = [](int32_t heroIdx) {
        return heroIdx > 0 ? KelvaranPlayerManager::Instance().GetJoinedPos(heroIdx) : -1;
    };
    links.playerHealthRatio = [] { return KelvaranPlayerManager::Instance().GetPlayerHealthRatio(); };
    links.restorePlayerHealthRatio = [](double ratio) { KelvaranPlayerManager::Instance().RestorePlayerHealthRatio(ratio); };
    links.partyHeroAt = [](int32_t position) {
        const auto& party = KelvaranPlayerManager::Instance().joinedCharacterNameTypes;
        // The party list itself may not be there yet, so it is tested before its size is read. A
        // missing list and a position outside it both answer 0, the value partyPosition treats as
        // no hero.
        if (!party || position < 0 || position >= static_cast<int32_t>(party->size())) return 0;
        return (*party)[static_cast<size_t>(position)];
    };
    // Only the position matters here; the two other numbers are part of the link's signature and
    // are ignored.
    links.partyHeroLevelChanged = [](int32_t position, int32_t, int32_t) {
        // Position 0 is the leader, whose effect is applied again before the special skill
        // parameters of that position are refreshed. For followers only the parameters are
        // refreshed.
        if (position == 0) HeroManager::Instance().ApplyLeaderEffect();
        KelvaranPlayerManager::Instance().RefreshHeroSpecialSkillParams(position);
        // The roster's level label is updated last and only if the popup exists, the position lies
        // within its slots and the slot's handle still resolves. The position is tested for being
        // negative before the cast, since -1 as size_t would become a huge number.
        if (CharacterSelectPopup* roster = KelvaranPopupManager::Find(&KelvaranPopupManager::characterSelectPopup))
            if (position >= 0 && static_cast<size_t>(position) < roster->partyHeroIndices.size())
                if (PartyHeroIndex* slot = roster->partyHeroIndices[static_cast<size_t>(position)].Get()) slot->UpdateLevel();
    };
    links.reApplySynergy = [] { KelvaranSynergyManager::Instance().ReApplySynergy(); };
    links.dockSkill = &BattleWiring::DockSkill;
    links.isSkillEquipped = [](SkillType type, int32_t idx) { return KelvaranSkillDockManager::Instance().IsSkillEquipped(type, idx); };
    links.removeSkill = [](SkillType type, int32_t idx) { KelvaranSkillDockManager::Instance().RemoveSkill(type, idx, true); };
    links.unfoldedState = [] { return KelvaranSkillDockManager::Instance().unfoldedState; };
    links.isUnfoldedViewOpen = [] { return KelvaranSkillDockManager::Instance().isUnfoldedViewOpen; };
    links.unfoldSkillDockEntries = [](SkillType type) { KelvaranSkillDockManager::Instance().UnfoldSkillDockEntries(type); };
    links.exitUnfoldedView = [] { KelvaranSkillDockManager::Instance().ExitUnfoldedView(); };
    links.enterEquipMode = [](SkillType type) { KelvaranSkillDockManager::Instance().EnterEquipMode(type); };
    links.exitEquipMode = [](SkillType type) { KelvaranSkillDockManager::Instance().ExitEquipMode(type); };
    // Slot 0 is the leader, who is held apart from the followers, so slot n maps to partyHeroes[n
    // - 1]: slot 3 reads index 2. A negative slot, one past the last follower or an empty handle
    // changes nothing.
    links.showWing = [](int32_t slot, int32_t wingIdx) {
        KelvaranPlayerManager& party = KelvaranPlayerManager::Instance();
        if (slot == 0) {
            if (KelvaranCharacterPlayer* leader = party.linkedPlayer()) leader->SetWing(wingIdx);
        } else if (slot > 0 && static_cast<size_t>(slot - 1) < party.partyHeroes.size()) {
            if (KelvaranPartyHero* follower = party.partyHeroes[static_cast<size_t>(slot - 1)].Get()) follower->SetWing(wingIdx);
        }
    };
    links.timingBuffIcon = [](SpecTimingBuffType type, bool shown, float fill) {
        if (KelvaranCharacterPlayer* leader = KelvaranPlayerManager::Instance().linkedPlayer())
            leader->SetTimingBuffIcon(type, shown, fill);
    };
    // The meaning of enumIdx depends on the buff type: each case casts it to the enum of its own
    // family, so a type and an index from different families would produce the text of an
    // unrelated stat.
    links.statValueText = [](BuffType type, int32_t enumIdx, double amount) -> std::string {
        switch (type) {
            case BuffType::CharacterStat:
                return KelvaranCharacterStatManager::CharacterStatToString(static_cast<CharacterStatType>(enumIdx), amount);
            case BuffType::PlayerOnlyBuff:
                return KelvaranCharacterStatManager::PlayerOnlyBuffToString(static_cast<PlayerOnlyBuff>(enumIdx),
                                                                            BigDecimal(amount));
            case BuffType::BasicSkillStat:
            case BuffType::ActiveSkillStat:
                return KelvaranCharacterStatManager::SkillStatToString(static_cast<SkillStatType>(enumIdx), amount);
            // Synergy types have no formatter here and leave the switch for the plain number
            // below, where std::to_string writes six decimals: 12.5 becomes "12.500000".
            case BuffType::SynergyAttribute:
            case BuffType::SynergyAttributeCount:
                break;
        }
        return std::to_string(amount);
    };
    links.isLessBetter = &KelvaranBuffingSystem::IsLessBetter;
    links.goldByLevel = &KelvaranLevelManager::CalculateGoldByLevelForCsv;
    links.earnDungeonKey = [](DungeonType type, int32_t amount, ChangeSourceType source) {
        DungeonManager::Instance().EarnDungeonKey(type, amount, source, true);
    };
    links.dungeonRemaining = [](DungeonType type) -> int64_t {
        const auto& counts = DungeonManager::Instance().dungeonRemainingCounts;
        // Casting to size_t lets one comparison cover both ends: a negative enum value wraps to a
        // huge index and fails the size test, just as one past the end does. Both report 0
        // remaining.
        const auto idx = static_cast<size_t>(type);
        return idx < counts.size() ? counts[idx] : 0;
    };
    links.bestStage = [] { return KelvaranPlayerManager::Instance().bestStage; };
}

void HoldingsWiring::LinkUI(HoldingsLinks& links) {
    links.showBattlePowerGap = [](const BigDecimal& before, const BigDecimal& after) {
        UIManager::Instance().ShowGapInfo(before, after, GapInfoType::BattlePower, 0);
    };
    links.showMaxHealthGap = [](const BigDecimal& before, const BigDecimal& after) {
        UIManager::Instance().ShowGapInfo(before, after, GapInfoType::MaxHealth, 0);
    };
    // The last argument of ShowGapInfo carries the attribute for this notice; the battle power and
    // health notices pass 0 there.
    links.showSynergyPowerGap = [](int32_t attribute, const BigDecimal& before, const BigDecimal& after) {
        UIManager::Instance().ShowGapInfo(before, after, GapInfoType::SynergyPower, attribute);
    };
    links.showInfoToast = [](const std::string& text) { UIManager::Instance().ShowToast(text, ToastType::INFO); };
    links.showErrorToast = [](const std::string& text) { UIManager::Instance().ShowToast(text, ToastType::ERROR); };
    links.playUiSound = [](int32_t index) { KelvaranAudioManager::Instance().PlayUiSound(index); };
    links.pushToUIStack = [](IStackableUI& element) { UIManager::Instance().PushToUIStack(element); };
    links.refreshPopups = [](DataEventType type, const std::string& extra) {
        // Checked first so that a data change arriving while no popup manager exists is dropped
        // instead of reaching for the instance.
        if (KelvaranPopupManager::HasInstance()) KelvaranPopupManager::Instance().DataEventInnerLogic(type, extra);
    };
    links.showInfoPopup = [](const std::string& title, const std::string& text) {
        if (InfoPopup* info = KelvaranPopupManager::Find(&KelvaranPopupManager::infoPopup)) info->ShowInfoPopup(title, text, Engine::TextAlignment::Center);
    };
    links.openHeroDetail = [](int32_t heroIdx) {
        if (CharacterSelectPopup* roster = KelvaranPopupManager::Find(&KelvaranPopupManager::characterSelectPopup))
            roster->DisplayHeroDetail(heroIdx, true);
    };
    links.openSummonTab = [](PropertyType type) {
        // The shop's tabs go by summon type, so the property type is translated before the tab is
        // opened.
        if (ShopPopup* shop = KelvaranPopupManager::Find(&KelvaranPopupManager::shopPopup)) shop->OpenSummonTab(SummonManager::GetSummonType(type));
    };
    links.recheckCollectionBadges = [] {
        if (CollectionPopup* collection = KelvaranPopupManager::Find(&KelvaranPopupManager::collectionPopup))
            collection->CheckNotiLevelChangedCollectionType();
    };
    links.removeFromUIStack = [](IStackableUI& element) { UIManager::Instance().RemoveFromUIStack(element); };
}

void HoldingsWiring::LinkManagers(HoldingsLinks& links) {
    // The offers' source number of dark-cube milestones.
    constexpr int32_t kEventTokenSource = 10;
    links.earnGem = [](int32_t amount, ChangeSourceType source) {
        // EarnGem takes the source as text, so the enum value is turned into its name here;
        // dungeon keys, by contrast, receive the enum itself.
        KelvaranGemManager::Instance().EarnGem(amount, Wrenfold::Tools::EnumName(source));
    };
    links.gemCount = []() -> int64_t { return KelvaranGemManager::Instance().gem; };
    links.earnPassTickets = [](int32_t amount) { MonthlyPassManager::Instance().EarnPassTickets(amount); };
    links.passTickets = []() -> int64_t { return MonthlyPassManager::Instance().passTickets; };
    links.activatePremiumPass = [] { MonthlyPassManager::Instance().ActivatePremiumPass(); };
    links.activatePremiumPassPlus = [] { MonthlyPassManager::Instance().ActivatePremiumPassPlus(); };
    links.increaseAdWatched = [](int32_t amount) { AdManager::Instance().IncreaseAdWatched(amount); };
    links.adWatched = []() -> int64_t { return AdManager::Instance().adWatched; };
    links.adLevel = [] { return AdManager::Instance().GetCurrentAdLevel(); };
    links.earnRuneCount = [](int32_t runeIdx, int32_t amount) {
        KelvaranRuneManager::Instance().EarnRuneCount(runeIdx, amount, true);
    };
    links.runeCount = [](int32_t runeIdx) -> int64_t { return KelvaranRuneManager::Instance().GetRuneCount(runeIdx); };
    links.runeTier = [](int32_t runeIdx) { return KelvaranRuneManager::GetRuneTier(runeIdx); };
    links.runeTypeInt = &KelvaranRuneManager::GetRuneTypeInt;
    links.removeAd = [] { PurchaseManager::Instance().RemoveAd(); };
    links.boosterOn = [] { PurchaseManager::Instance().BoosterOn(); };
    // The flag is stored as a number, and only exactly 1 counts as on.
    links.isBoosterOn = [] { return PurchaseManager::Instance().isBoosterOn == 1; };
    links.setProgressPassPurchased = [](int32_t category, int32_t section) {
        PurchaseManager::Instance().SetProgressPassPurchased(category, section, 1, true);
    };
    links.specialAdLastTime = [](int32_t productIdx) {
        const auto& times = PurchaseManager::Instance().specialAdLastTimes;
        // An index outside the list answers "InvalidTime" instead of a time, so callers must
        // expect text that does not parse as one. With four entries, index 3 is read, while 4 and
        // -1 give the marker.
        return productIdx >= 0 && productIdx < static_cast<int32_t>(times.size()) ? times[static_cast<size_t>(productIdx)]
                                                                                 : std::string("InvalidTime");
    };
    links.recalculateRoutineBonus = [] { RoutineEventManager::Instance().RecalculateCurrentBonus(); };
    links.activateGuidePass = [] {
        // The pass is activated through the guide popup, so the call has no effect in a scene that
        // lacks it.
        if (SpireLifeGuidePopup* guide = KelvaranPopupManager::Find(&KelvaranPopupManager::spireLifeGuidePopup)) guide->ActivateGuidePass();
    };
    links.updateFarmingChestCount = [] { FarmingManager::Instance().UpdateFarmingChestCountText(); };
    // The shop's rewarded-ad rows that sell a buff, each with its last-watch slot and length.
    links.adBuffRows = [] {
        // Collected afresh on each call, in the shop's own order. Rows whose handle no longer
        // resolves and rows that are not buff ads are skipped, and without a shop popup the list
        // is empty. The productIdx stored in a row is the index specialAdLastTime expects.
        std::vector<AdBuffRow> rows;
        if (ShopPopup* shop = KelvaranPopupManager::Find(&KelvaranPopupManager::shopPopup))
            for (const auto& handle : shop->adListIndices)
                if (const ShopListIndexAd* row = handle.Get(); row && row->isAdBuff)
                    rows.push_back(AdBuffRow{row->adBuffType, row->product.productIdx, row->termMinutes});
        return rows;
    };
    links.enrollEventTokenOffer = [](int32_t step, const std::string& serverTime) {
        ConditionalProductManager::Instance().EnrollOneConditionalProduct(kEventTokenSource, step, serverTime);
    };
    links.basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; };
    links.showLockedStageToast = [](int32_t stage) { GuideQuestManager::Instance().ShowLockedStageToast(stage); };
}

// A scene without a backend has neither manager: nothing is saved and no server time comes.
void HoldingsWiring::LinkSaveAndServer(HoldingsLinks& links) {
    links.syncData = SessionCalls::SyncData;
    links.uploadToServer = SessionCalls::UploadToServer;
    // The answer is moved into the inner callback, which then owns it, so it remains callable even
    // if the reply comes after this lambda has returned. The inner callback also adapts the
    // signature: it receives the time by reference and hands the answer its own copy.
    links.getServerTime = [](std::function<void(bool success, std::string serverTime)> answer) {
        SessionCalls::GetServerTime(
            [answer = std::move(answer)](bool success, const std::string& serverTime) { answer(success, serverTime); });
    };
    links.lastServerTime = SessionCalls::LastServerTime;
    // Without a server manager the key is an empty string, so callers can ask for it in a scene
    // that has no backend.
    links.accountKey = [] { return ServerManager::HasInstance() ? ServerManager::Instance().myInDate : std::string(); };
}

// LinkAssetRegistry must stay ahead of LinkHeroesAndStages: both set heroAttributeSpecs, and the
// last assignment wins. The other links are each set by a single group.
void HoldingsWiring::LinkAll(HoldingsLinks& links) {
    LinkAssetRegistry(links);
    LinkHeroesAndStages(links);
    LinkUI(links);
    LinkManagers(links);
    LinkSaveAndServer(links);
}

void HoldingsWiring::LinkConfirmPopup(ConfirmPopup& popup) {
    popup.drawRewardIcon = [](Engine::Transform& wrapper, Engine::Handle<RewardIcon>& icon, const Reward& reward) {
        // The icon is built under the wrapper on the first draw and stored in the popup's handle;
        // later draws reuse it and change only the reward shown. If the handle no longer resolves,
        // a new icon is built, so the next line can rely on having one.
        if (!icon.Get()) icon = &RewardIcon::Build(wrapper, "RewardIcon", {0.5f, 0.5f}, {140, 140});
        icon.Get()->SetRewardIcon(reward);
    };
}

}  // namespace Kelvaran::Core
