#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/UnlockInfo.h"
#include "game/common/DungeonType.h"
#include "game/common/PropertyType.h"
#include "game/common/RewardType.h"
#include "game/holdings/AdBuffType.h"
#include "game/common/ChangeSourceType.h"
#include "game/data/GrowthSpec.h"
#include "game/common/SpecBuff.h"
#include "game/common/SkillType.h"
#include "game/data/KelvaranSkill.h"
#include "game/holdings/SpecTimingBuffType.h"
#include "game/data/TraitEntryInfo.h"
#include "game/tools/BigDecimal.h"
#include "game/tools/DataEventType.h"
#include "game/ui/IStackableUI.h"

namespace Kelvaran::Core {

// One rewarded-ad row of the shop that sells an ad buff.
struct AdBuffRow {
    AdBuffType adBuffType = AdBuffType::Power;
    int32_t productIdx = 0;    // index into the shop's last-watch texts
    int32_t termMinutes = 0;
};

// What the holdings, the stat hub, the rewards and the growth screens ask of the managers around them:
// the asset registry's formulas, the heroes and the player character, the UI, the save layer, server
// time, telemetry and the managers rewards pay into. The scene builder links each to its owner; a hook
// left empty is skipped (with a log line where skipping loses something the player was promised).
struct HoldingsLinks {
    // Game data (asset registry and level formulas).
    std::function<int32_t(int32_t currentLevel, int32_t maxLevel)> upgradeCount;
    std::function<std::vector<SpecBuff>(PropertyType)> totalPassiveSpecs;
    std::function<std::vector<SpecBuff>(PropertyType, int32_t idx, int32_t level)> equipSpecs;
    std::function<std::vector<SpecBuff>(PropertyType, int32_t idx, int32_t level)> ownSpecs;  // relics, wings
    std::function<int32_t(PropertyType, int32_t idx)> skillTier;
    std::function<bool(int32_t heroIdx)> isShadowHero;
    // The summon pool of a hero (1..6), below 1 for a hero no summon gives.
    std::function<int32_t(int32_t heroIdx)> heroPoolNumber;
    std::function<std::optional<GrowthSpec>(int32_t growthIdx)> growthSpec;
    std::function<std::vector<TraitEntryInfo>()> traitEntryInfos;
    std::function<mpz_class(int32_t level)> goldByLevel;
    std::function<bool(std::string_view iconId)> hasIcon;
    // Combat's text of an Add amount of a character, player-only or skill stat.
    std::function<std::string(BuffType, int32_t enumIdx, double amount)> statValueText;
    // Combat's stats where less is better, whose values count negated; while empty, none is.
    std::function<bool(BuffType, int32_t enumIdx)> isLessBetter;  // KelvaranBuffingSystem.IsLessBetter

    // Heroes and party.
    std::function<int32_t(int32_t level)> heroLevelCost;
    std::function<std::vector<SpecBuff>(int32_t heroIdx, int32_t level)> heroPassiveSpecs;
    std::function<std::vector<SpecBuff>(int32_t heroIdx, int32_t level)> heroAttributeSpecs;
    std::function<int64_t(int32_t heroIdx)> heroTotalExp;
    std::function<int64_t()> heroMaxExp;
    // Party position of a hero, -1 when it is not in the party.
    std::function<int32_t(int32_t heroIdx)> partyPosition;
    // The hero at a party position, 0 when it is empty.
    std::function<int32_t(int32_t position)> partyHeroAt;
    // A party hero's level changed: leader effect, hero special and the party slot's level text.
    std::function<void(int32_t position, int32_t heroIdx, int32_t level)> partyHeroLevelChanged;
    std::function<void()> reApplySynergy;

    // The skill dock (KelvaranSkillDockManager).
    // The dock's record of a skill index of that kind; none for an index it lacks.
    std::function<std::optional<KelvaranSkill>(SkillType, int32_t skillIdx)> dockSkill;  // idleKelvaranSkills
    std::function<bool(SkillType, int32_t skillIdx)> isSkillEquipped;
    // Out of every slot of the dock, then the synergies again.
    std::function<void(SkillType, int32_t skillIdx)> removeSkill;
    // -1 while both docks are folded, else the SkillType of the unfolded dock.
    std::function<int32_t()> unfoldedState;
    std::function<bool()> isUnfoldedViewOpen;
    std::function<void(SkillType)> unfoldSkillDockEntries;
    std::function<void()> exitUnfoldedView;
    std::function<void(SkillType)> enterEquipMode;
    std::function<void(SkillType)> exitEquipMode;

    // The player character.
    // Current health over maximum; none when there is no player character or its health is not set up.
    std::function<std::optional<double>()> playerHealthRatio;
    // Takes the stat hub's new maximum and restores the current health to that ratio of it.
    std::function<void(double ratio)> restorePlayerHealthRatio;
    std::function<void(int32_t slot, int32_t wingIdx)> showWing;
    std::function<void(SpecTimingBuffType, bool shown, float fill)> timingBuffIcon;

    // UI.
    std::function<void(const BigDecimal& before, const BigDecimal& after)> showBattlePowerGap;
    std::function<void(const BigDecimal& before, const BigDecimal& after)> showMaxHealthGap;
    std::function<void(int32_t attribute, const BigDecimal& before, const BigDecimal& after)> showSynergyPowerGap;
    std::function<void(const std::string& text)> showInfoToast;
    std::function<void(const std::string& text)> showErrorToast;
    std::function<void(int32_t index)> playUiSound;
    // The popup registry refreshes as for a data event of that type and text.
    std::function<void(DataEventType, const std::string& extra)> refreshPopups;
    std::function<void(AdBuffType, bool shown, float fill, const std::string& label)> adBuffIcon;
    // Opens the unlock presentation; `done` is called when the player has closed it.
    std::function<void(const UnlockInfo&, std::function<void()> done)> showUnlock;
    std::function<void(const std::string& title, const std::string& text)> showInfoPopup;
    // The information popup of a reward kind and its extra.
    std::function<void(RewardType, const std::string& extra)> openItemInfo;
    // The hero-selection popup's full detail of a hero.
    std::function<void(int32_t heroIdx)> openHeroDetail;
    // The shop's summon tab at the row that summons the kind.
    std::function<void(PropertyType)> openSummonTab;
    // The guide quests' toast naming the stage that unlocks a feature.
    std::function<void(int32_t stage)> showLockedStageToast;
    // The collection book re-checks the badges of kinds whose levels changed.
    std::function<void()> recheckCollectionBadges;
    std::function<void(IStackableUI&)> pushToUIStack;
    std::function<void(IStackableUI&)> removeFromUIStack;

    // Save, server time and telemetry.
    std::function<void()> syncData;
    std::function<void()> uploadToServer;
    std::function<void(std::function<void(bool success, std::string serverTime)>)> getServerTime;
    std::function<std::string()> lastServerTime;
    std::function<std::string()> accountKey;
    // Currency changed: kind, source name, before, change, after.
    std::function<void(RewardType, const std::string& source, const mpz_class& before, const mpz_class& change,
                       const mpz_class& after)> logCurrencyChanged;
    // Diamonds changed, with the ledgers.
    std::function<void(const std::string& source, const mpz_class& before, const mpz_class& change,
                       const mpz_class& after, int64_t totalEarned, int64_t used, int64_t abusingScore)> logDiamond;
    // The diamond mismatch score became non-zero: held, earned, used, score as decimal texts.
    std::function<void(RewardType, const std::string& held, const std::string& earned, const std::string& used,
                       const std::string& score)> logAbuse;

    // Where rewards go that other managers hold.
    std::function<void(int32_t amount, ChangeSourceType)> earnGem;
    std::function<void(int32_t amount)> earnPassTickets;
    std::function<void(DungeonType, int32_t amount, ChangeSourceType)> earnDungeonKey;
    std::function<void(int32_t amount)> increaseAdWatched;
    std::function<void(int32_t runeIdx, int32_t amount)> earnRuneCount;
    std::function<void()> removeAd;
    std::function<void()> boosterOn;  // also redraws the shop's Special tab
    std::function<void()> activatePremiumPass;
    std::function<void()> activatePremiumPassPlus;
    std::function<void()> activateGuidePass;
    std::function<void(int32_t category, int32_t section)> setProgressPassPurchased;
    std::function<void()> recalculateRoutineBonus;
    std::function<void()> updateFarmingChestCount;
    std::function<void()> updateSoulFireText;
    std::function<void(int32_t step, const std::string& serverTime)> enrollEventTokenOffer;

    // What the telemetry texts read of those managers.
    std::function<int64_t()> gemCount;
    std::function<int64_t()> passTickets;
    std::function<int64_t()> adWatched;
    std::function<int64_t(DungeonType)> dungeonRemaining;
    std::function<int64_t(int32_t runeIdx)> runeCount;

    // The rune manager's numbering of a rune index: its tier and its type within the tier.
    std::function<int32_t(int32_t runeIdx)> runeTier;     // KelvaranRuneManager.GetRuneTier
    std::function<int32_t(int32_t runeIdx)> runeTypeInt;  // KelvaranRuneManager.GetRuneTypeInt

    // Shop and ads, for the ad buffs.
    std::function<bool()> isBoosterOn;
    std::function<int32_t()> adLevel;
    std::function<std::vector<AdBuffRow>()> adBuffRows;
    std::function<std::string(int32_t productIdx)> specialAdLastTime;

    // Progress gates.
    std::function<int32_t()> basicTutorialCount;
    std::function<int32_t()> bestStage;

    // The links of the running game.
    static HoldingsLinks& Current();

    template <class F>
    void VisitLinks(F&& f) const {
        f("upgradeCount", upgradeCount);
        f("totalPassiveSpecs", totalPassiveSpecs);
        f("equipSpecs", equipSpecs);
        f("ownSpecs", ownSpecs);
        f("skillTier", skillTier);
        f("isShadowHero", isShadowHero);
        f("heroPoolNumber", heroPoolNumber);
        f("growthSpec", growthSpec);
        f("traitEntryInfos", traitEntryInfos);
        f("goldByLevel", goldByLevel);
        f("hasIcon", hasIcon);
        f("statValueText", statValueText);
        f("isLessBetter", isLessBetter);
        f("heroLevelCost", heroLevelCost);
        f("heroPassiveSpecs", heroPassiveSpecs);
        f("heroAttributeSpecs", heroAttributeSpecs);
        f("heroTotalExp", heroTotalExp);
        f("heroMaxExp", heroMaxExp);
        f("partyPosition", partyPosition);
        f("partyHeroAt", partyHeroAt);
        f("partyHeroLevelChanged", partyHeroLevelChanged);
        f("reApplySynergy", reApplySynergy);
        f("dockSkill", dockSkill);
        f("isSkillEquipped", isSkillEquipped);
        f("removeSkill", removeSkill);
        f("unfoldedState", unfoldedState);
        f("isUnfoldedViewOpen", isUnfoldedViewOpen);
        f("unfoldSkillDockEntries", unfoldSkillDockEntries);
        f("exitUnfoldedView", exitUnfoldedView);
        f("enterEquipMode", enterEquipMode);
        f("exitEquipMode", exitEquipMode);
        f("playerHealthRatio", playerHealthRatio);
        f("restorePlayerHealthRatio", restorePlayerHealthRatio);
        f("showWing", showWing);
        f("timingBuffIcon", timingBuffIcon);
        f("showBattlePowerGap", showBattlePowerGap);
        f("showMaxHealthGap", showMaxHealthGap);
        f("showSynergyPowerGap", showSynergyPowerGap);
        f("showInfoToast", showInfoToast);
        f("showErrorToast", showErrorToast);
        f("playUiSound", playUiSound);
        f("refreshPopups", refreshPopups);
        f("adBuffIcon", adBuffIcon);
        f("showUnlock", showUnlock);
        f("showInfoPopup", showInfoPopup);
        f("openItemInfo", openItemInfo);
        f("openHeroDetail", openHeroDetail);
        f("openSummonTab", openSummonTab);
        f("showLockedStageToast", showLockedStageToast);
        f("recheckCollectionBadges", recheckCollectionBadges);
        f("pushToUIStack", pushToUIStack);
        f("removeFromUIStack", removeFromUIStack);
        f("syncData", syncData);
        f("uploadToServer", uploadToServer);
        f("getServerTime", getServerTime);
        f("lastServerTime", lastServerTime);
        f("accountKey", accountKey);
        f("logCurrencyChanged", logCurrencyChanged);
        f("logDiamond", logDiamond);
        f("logAbuse", logAbuse);
        f("earnGem", earnGem);
        f("earnPassTickets", earnPassTickets);
        f("earnDungeonKey", earnDungeonKey);
        f("increaseAdWatched", increaseAdWatched);
        f("earnRuneCount", earnRuneCount);
        f("removeAd", removeAd);
        f("boosterOn", boosterOn);
        f("activatePremiumPass", activatePremiumPass);
        f("activatePremiumPassPlus", activatePremiumPassPlus);
        f("activateGuidePass", activateGuidePass);
        f("setProgressPassPurchased", setProgressPassPurchased);
        f("recalculateRoutineBonus", recalculateRoutineBonus);
        f("updateFarmingChestCount", updateFarmingChestCount);
        f("updateSoulFireText", updateSoulFireText);
        f("enrollEventTokenOffer", enrollEventTokenOffer);
        f("gemCount", gemCount);
        f("passTickets", passTickets);
        f("adWatched", adWatched);
        f("dungeonRemaining", dungeonRemaining);
        f("runeCount", runeCount);
        f("runeTier", runeTier);
        f("runeTypeInt", runeTypeInt);
        f("isBoosterOn", isBoosterOn);
        f("adLevel", adLevel);
        f("adBuffRows", adBuffRows);
        f("specialAdLastTime", specialAdLastTime);
        f("basicTutorialCount", basicTutorialCount);
        f("bestStage", bestStage);
    }
};

}  // namespace Kelvaran::Core
