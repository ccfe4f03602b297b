#include "VeteranScenario.h"

#include <map>
#include <numeric>

#include "engine/ui/UIDriver.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/frame/FlowManager.h"
#include "game/frame/GameManager.h"
#include "game/common/ItemType.h"
#include "game/common/MonetaryType.h"
#include "game/common/PropertyType.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/gear/SoulWeaponViewSlot.h"
#include "game/gear/SoulWeaponViewSlots.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/RewardManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/ShopPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/KelvaranNotification.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/SliderPopup.h"
#include "game/ui/UIManager.h"
#include "platform/LocalAdConfig.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

// A player who has gear to play with: the battle clock stopped (no pick-up moves the stats being
// measured), gifts granted the way rewards are, and the gear screens driven by taps.
class Gear : public VeteranScenario {
protected:
    void StartPlaying(int32_t finishedTutorials = kAllTutorials) {
        StartWithTutorialsDone(finishedTutorials);
        EnterTheBattle();
        // Runes open at stage 300: the battle shows their side icon when the player gets there (a
        // lower best stage hides it whenever no tutorial is due).
        KelvaranPlayerManager::Instance().SetBestStage(300, true);
        UIManager::Instance().ShowInterface(InterfaceWrapperType::Rune, true);
    }
    // The entry's fade and what it shows (the daily login reward) are over; then the clock stops.
    void EnterTheBattle() {
        ASSERT_TRUE(PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0));
        Play(1.5);
        for (int i = 0; i < 10 && !UIManager::Instance().uiStack().empty(); ++i) PressBack();
        GameManager::Instance().TimeOff();
        Play(0.2);
    }
    // Power grown on the growth screen (its first stat), so that the battle power has a base to
    // multiply.
    static void GrowPower() {
        KelvaranGrowthManager::Instance().SetGrowthLevel(1, 20, true, true);
        ASSERT_GT(BigDecimal::Compare(Hub().GetPlayerOnlyBuffStat(PlayerOnlyBuff::Power), BigDecimal::Zero()), 0);
    }

    static KelvaranPopupManager& Registry() { return KelvaranPopupManager::Instance(); }
    static void Grant(const Reward& reward) { RewardManager::Instance().GetReward(reward, ChangeSourceType::Mail, false); }

    // A widget of a popup by its path below the popup's object.
    static Engine::GameObject& Part(KelvaranPopup& popup, const std::string& path) {
        return Engine::UIDriver::Require(popup.gameObject(), path);
    }
    void TapPart(KelvaranPopup& popup, const std::string& path) {
        ConfirmRewards();
        ASSERT_TRUE(Tap(Part(popup, path)));
        Play(0.3);
    }
    // The confirmation popup's confirm button, over whatever asked.
    void Confirm() {
        ConfirmPopup& confirm = *Registry().confirmPopup.Get();
        ASSERT_TRUE(confirm.isOpen());
        TapPart(confirm, "PopupObj/Panel/ConfirmButton");
    }

    // The rewards popup shown over the screen that paid, closed by its confirm button.
    void CloseRewards() {
        RewardManager& rewards = RewardManager::Instance();
        ASSERT_TRUE(rewards.rewardInfoPopup) << "no rewards popup";
        Engine::GameObject& close = Engine::UIDriver::Require(*rewards.rewardInfoPopupObject.Get(), "CloseButton");
        ASSERT_TRUE(Tap(close));
        Play(0.3);
        ASSERT_FALSE(rewards.rewardInfoPopup);
    }

    static KelvaranSpecManager& Hub() { return KelvaranSpecManager::Instance(); }
    static BigDecimal PowerMultiplier() { return Hub().GetPlayerOnlyBuffStat(PlayerOnlyBuff::PowerMultiplier); }
    // The gap-info rows on screen that show a battle-power or health change (their icon plays).
    static int32_t GapNoticesShown() {
        int32_t shown = 0;
        for (const GapInfoIndex* row : UIManager::Instance().gapInfoIndices())
            if (row->gameObject().activeInHierarchy() && row->iconAnimator->isActiveAndEnabled()) ++shown;
        return shown;
    }
    // Lets the rows of earlier changes go (each shows for two and a half seconds).
    void WaitOutGapNotices() {
        Play(3.0);
        ASSERT_EQ(GapNoticesShown(), 0);
    }
    static int32_t Item(ItemType type) { return KelvaranPropertyManager::Instance().GetItem(type); }
    static std::string Toast() { return UIManager::Instance().toastText->text; }
    static std::string Localized(const char* key) { return KelvaranTools::GetLocalizedString("General", key); }

    // The rune screen with the detail of one kind open; the screen opens from its side icon.
    void OpenRuneDetail(int32_t runeIdx) {
        KelvaranRunePopup& runes = *Registry().runePopup.Get();
        if (!runes.isOpen()) {
            OpenSideIcons();
            Engine::GameObject& icon = Widget("RuneButton");
            ASSERT_TRUE(Tap(icon));
            Play(0.5);
            ASSERT_TRUE(runes.isOpen());
        }
        if (runes.isDetailOpen()) TapPart(runes, "PopupObj/Panel/RuneDetail/CloseDetailButton");
        TapPart(runes, "PopupObj/Panel/RuneSelectIndicesWrapperView/RuneSelectIndicesWrapper/RuneSelectIndex" + std::to_string(runeIdx));
        ASSERT_TRUE(runes.isDetailOpen());
        ASSERT_EQ(runes.runeDetailRuneIdx, runeIdx);
    }
    // Equip from the detail, then the slot's add button in mount mode.
    void EquipRune(int32_t runeIdx, int32_t slot) {
        OpenRuneDetail(runeIdx);
        KelvaranRunePopup& runes = *Registry().runePopup.Get();
        TapPart(runes, "PopupObj/Panel/RuneDetail/EquipButton");
        ASSERT_TRUE(runes.isMountMode());
        TapPart(runes, "PopupObj/Panel/RuneSlotsWrapper/RuneSlot" + std::to_string(slot) + "/AddButton");
        ASSERT_FALSE(runes.isMountMode());
    }

    // A hero that can wear the weapon: a party hero when one fits, else a hero of its class (and at
    // tier 6 its element) given to the player. Answers the hero.
    static int32_t HeroFor(const SoulWeapon& weapon) {
        const SoulWeaponInventoryPopup& inventory = *Registry().soulWeaponInventoryPopup.Get();
        for (int32_t pos = 0; pos < 3; ++pos) {
            const int32_t hero = inventory.JoinedHeroAt(pos);
            if (hero <= 0) continue;
            const auto [elem, cls] = inventory.services.getHeroSynergy(hero);
            if (weapon.CanEquip(elem, cls)) return hero;
        }
        for (int32_t hero = 1; hero <= 80; ++hero) {
            const auto [elem, cls] = inventory.services.getHeroSynergy(hero);
            if (!weapon.CanEquip(elem, cls)) continue;
            KelvaranPropertyManager::Instance().SetPropertyLevel(PropertyType::Hero, hero, 1, true, true);
            return hero;
        }
        return 0;
    }
};

// A rune put into a slot by taps raises the stat its type names by its table value (kind 1 is
// power, 0.31 at level 1) and with it the battle power, with the gap notices; a hold on the upgrade
// button buys the levels the powder pays for; removing it returns the rune and the powder spent; the
// summon button opens the shop's rune summons.
TEST_F(Gear, ARuneEquippedRaisesItsStatAndTheBattlePower) {
    StartPlaying();
    GrowPower();
    KelvaranPlayerManager::Instance().SetBestStageInForce(300);
    Grant(Reward(RewardType::Rune, 2, "RN_001"));
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    ASSERT_EQ(runes.GetRuneCount(1), 2);
    const BigDecimal powerBefore = PowerMultiplier();
    const BigDecimal battlePowerBefore = Hub().battlePower;
    WaitOutGapNotices();

    EquipRune(1, 0);
    EXPECT_EQ(runes.equippedRuneInfos[0], EquippedRuneInfo(1, 1, std::vector<ItemOption>(3)));
    EXPECT_EQ(runes.GetRuneCount(1), 1);
    const std::vector<SpecBuff>* slotBuffs = Hub().GetBuffs("EQUIPPED_RUNE_000");
    ASSERT_TRUE(slotBuffs);
    ASSERT_EQ(slotBuffs->size(), 1u);
    EXPECT_EQ((*slotBuffs)[0].enumIdx, static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier));
    EXPECT_EQ(BigDecimal::Compare(PowerMultiplier(), powerBefore * BigDecimal(std::string_view("1.31"))), 0)
        << powerBefore.ToString() << " -> " << PowerMultiplier().ToString();
    EXPECT_GT(BigDecimal::Compare(Hub().battlePower, battlePowerBefore), 0)
        << battlePowerBefore.ToString() << " -> " << Hub().battlePower.ToString();
    EXPECT_GT(GapNoticesShown(), 0) << "no gap notice";

    // Powder for exactly three levels (1100 + 1200 + 1300): a hold buys three and ends with one toast.
    KelvaranRunePopup& popup = *Registry().runePopup.Get();
    ASSERT_TRUE(popup.isDetailOpen());
    Grant(Reward(RewardType::RunePowder, 3600));
    popup.UpdateRuneDetailUpgradeButton();
    const BigDecimal battlePowerAtLevel1 = Hub().battlePower;
    Engine::GameObject& upgrade = Part(popup, "PopupObj/Panel/RuneDetail/LowerButtons/UpgradeButton");
    ASSERT_TRUE(Engine::UIDriver::Press(upgrade));
    Play(1.0);
    Engine::UIDriver::Release(upgrade);
    Play(0.2);
    EXPECT_EQ(runes.equippedRuneInfos[0].runeLevel, 4);
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::RunePowder), 0);
    EXPECT_EQ(Toast(), Localized("UPGRADE_COMPLETE"));
    EXPECT_GT(BigDecimal::Compare(Hub().battlePower, battlePowerAtLevel1), 0);

    // Another rune placed into the filled slot asks first, returns the rune there with the powder spent
    // on it, and starts at level 1.
    Play(2.0);  // the toast goes
    Grant(Reward(RewardType::Rune, 1, "RN_002"));
    OpenRuneDetail(2);
    TapPart(popup, "PopupObj/Panel/RuneDetail/EquipButton");
    TapPart(popup, "PopupObj/Panel/RuneSlotsWrapper/RuneSlot0/AddButton");
    Confirm();
    CloseRewards();  // the returned rune and powder
    EXPECT_EQ(runes.equippedRuneInfos[0], EquippedRuneInfo(2, 1, std::vector<ItemOption>(3)));
    EXPECT_EQ(runes.GetRuneCount(1), 2);
    EXPECT_EQ(runes.GetRuneCount(2), 0);
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::RunePowder), 3600);
    EXPECT_EQ(BigDecimal::Compare(PowerMultiplier(), powerBefore), 0) << "the power rune left the slot";

    ASSERT_TRUE(popup.isDetailOpen());
    TapPart(popup, "PopupObj/Panel/RuneDetail/LowerButtons/RemoveButton");
    Confirm();
    CloseRewards();  // the removed rune
    EXPECT_TRUE(runes.equippedRuneInfos[0].IsEmpty());
    EXPECT_EQ(runes.GetRuneCount(2), 1);
    EXPECT_FALSE(Hub().HasBuff("EQUIPPED_RUNE_000"));

    // The summon button leads to the shop's rune summons, which take the rune screen's place.
    EXPECT_FALSE(popup.isDetailOpen()) << "the removal closes the detail";
    TapPart(popup, "PopupObj/Panel/SummonButton");
    ShopPopup& shop = *Registry().shopPopup.Get();
    ASSERT_TRUE(PlayUntil([&shop] { return shop.isOpen(); }, 5.0));
    EXPECT_EQ(shop.currentFocusedTabType, ShopCategory::Summon);
    EXPECT_FALSE(popup.isOpen());
}

// A tier-6 rune's first option row, rerolled with a copy of the same kind and applied, adds the
// option's modifier to the slot; a slot holding a tier-6 rune offers no add button in mount mode.
TEST_F(Gear, ARuneOptionRerolledAndAppliedReachesTheStatHub) {
    StartPlaying();
    KelvaranPlayerManager::Instance().SetBestStageInForce(300);
    Grant(Reward(RewardType::Rune, 3, "RN_031"));
    EquipRune(31, 1);
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    KelvaranRunePopup& popup = *Registry().runePopup.Get();
    ASSERT_EQ(runes.GetRuneCount(31), 2);

    TapPart(popup, "PopupObj/Panel/RuneDetail/AdditionalOptionsWrapper/RuneOptionIndex0/OptionContent/RerollButton");
    ASSERT_TRUE(popup.isRerollResultOpen());
    EXPECT_EQ(runes.GetRuneCount(31), 1);
    const ItemOptionType rolled = popup.rerollResultNewOption->CurrentItemOptionType;
    const int32_t tier = popup.rerollResultNewOption->currentRuneOptionTier;
    TapPart(popup, "PopupObj/Panel/RerollResult/ApplyButton");
    EXPECT_FALSE(popup.isRerollResultOpen());
    EXPECT_EQ(runes.equippedRuneInfos[1].runeOptions[0], ItemOption(rolled, tier));
    const std::vector<SpecBuff>* buffs = KelvaranSpecManager::Instance().GetBuffs("EQUIPPED_RUNE_001");
    ASSERT_TRUE(buffs);
    EXPECT_EQ(buffs->size(), 2u);
    EXPECT_EQ(Toast(), Localized("RUNE_OPTION_CHANGED_INFO"));
    Play(2.0);  // the toast goes

    Grant(Reward(RewardType::Rune, 1, "RN_002"));
    OpenRuneDetail(2);
    TapPart(popup, "PopupObj/Panel/RuneDetail/EquipButton");
    EXPECT_FALSE(Part(popup, "PopupObj/Panel/RuneSlotsWrapper/RuneSlot1/AddButton").activeSelf());
    EXPECT_TRUE(Part(popup, "PopupObj/Panel/RuneSlotsWrapper/RuneSlot0/AddButton").activeSelf());
}

// Runes merged by taps: the detail's merge button takes four copies for one of the next tier, its
// merge-all takes every four; the main merge-all button goes on through the tiers; the counts come
// back from the save. A slot not yet open names the stage that opens it.
TEST_F(Gear, RunesMergedByTapsAreKeptInTheSave) {
    StartPlaying();
    KelvaranPlayerManager::Instance().SetBestStageInForce(300);
    Grant(Reward(RewardType::Rune, 22, "RN_001"));
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    KelvaranRunePopup& popup = *Registry().runePopup.Get();
    OpenRuneDetail(1);
    TapPart(popup, "PopupObj/Panel/RuneDetail/MergeOneButton");
    EXPECT_EQ(runes.GetRuneCount(1), 18);
    EXPECT_EQ(runes.GetRuneCount(7), 1);
    TapPart(popup, "PopupObj/Panel/RuneDetail/MergeAllButton");
    EXPECT_EQ(runes.GetRuneCount(1), 2);
    EXPECT_EQ(runes.GetRuneCount(7), 5);
    EXPECT_EQ(popup.runeDetailCountText->text, "2 / 4");

    TapPart(popup, "PopupObj/Panel/RuneDetail/CloseDetailButton");
    // Slot 2 opens at stage 350: its cover says so.
    TapPart(popup, "PopupObj/Panel/RuneSlotsWrapper/RuneSlot2/LockedObj");
    EXPECT_EQ(Toast(), KelvaranTools::GetLocalizedString("General", "NEED_STAGE", 350));
    TapPart(popup, "PopupObj/Panel/MergeAllButton");
    EXPECT_EQ(runes.GetRuneCount(1), 2);
    EXPECT_EQ(runes.GetRuneCount(7), 1);
    EXPECT_EQ(runes.GetRuneCount(13), 1);
    EXPECT_FALSE(popup.mainMergeAllButton->interactable) << "nothing is left to merge";
    const std::vector<int32_t> counts = runes.runeCounts;
    SaveAndLoadManager::Instance().SyncData();

    Open();
    ASSERT_TRUE(PlayUntil([this] { return InBattle(); }, 120.0));
    EXPECT_EQ(KelvaranRuneManager::Instance().runeCounts, counts);
    EXPECT_EQ(KelvaranRuneManager::Instance().GetRuneCount(13), 1);
}

// The modifiers gear registers, by stat-hub key.
std::map<std::string, std::vector<SpecBuff>> GearBuffs() {
    std::map<std::string, std::vector<SpecBuff>> buffs;
    std::vector<std::string> keys = {"SOUL_WEAPON_PASSIVE"};
    for (int32_t i = 0; i < 6; ++i) keys.push_back(KelvaranRuneManager::GetRuneSpecKey(i));
    for (int32_t i = 0; i < 3; ++i) keys.push_back("EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_" + std::to_string(i));
    for (const std::string& key : keys)
        if (const std::vector<SpecBuff>* list = KelvaranSpecManager::Instance().GetBuffs(key)) buffs[key] = *list;
    return buffs;
}

// Equipped runes and soul weapons are saved, and the game opened again on the same device gives the
// same modifiers and the same power.
TEST_F(Gear, ASaveWithEquippedGearLoadsTheSameStats) {
    StartPlaying();
    GrowPower();
    KelvaranPlayerManager::Instance().SetBestStageInForce(350);
    Grant(Reward(RewardType::Rune, 1, "RN_007"));
    Grant(Reward(RewardType::Rune, 1, "RN_031"));
    EquipRune(7, 0);
    EquipRune(31, 2);
    Registry().runePopup->ClosePopup();
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    const int32_t leader = Registry().soulWeaponInventoryPopup->JoinedHeroAt(0);
    ASSERT_GT(leader, 0);
    const auto [elem, cls] = Registry().soulWeaponInventoryPopup->services.getHeroSynergy(leader);
    const int32_t kind = (cls - 11) * 10 + elem;  // the kind of the leader's class and element
    weapons.EarnSoulWeapon(SoulWeapon(kind, 4, 12, 40, 50, 60, {{ItemOptionType::PowerMultiplier, 70}, {ItemOptionType::Fire, 9}}, true));
    weapons.EquipSoulWeaponFromInventory(0, leader);
    Hub().ResetAllTimingBuffs();
    const auto buffs = GearBuffs();
    std::string keys;
    for (const auto& [key, list] : buffs) keys += key + " ";
    ASSERT_EQ(buffs.size(), 4u) << "two rune slots, the passive total and the leader's weapon: " << keys;
    const BigDecimal power = PowerMultiplier();
    const BigDecimal battlePower = Hub().battlePower;
    SaveAndLoadManager::Instance().SyncData();

    Open();
    ASSERT_TRUE(PlayUntil([this] { return InBattle(); }, 120.0));
    EnterTheBattle();
    Hub().ResetAllTimingBuffs();
    EXPECT_EQ(GearBuffs(), buffs);
    // The hub keeps a running product rounded to ten decimals, so the order the keys came in shows
    // in the last digits only.
    EXPECT_NEAR(PowerMultiplier().ToDouble() / power.ToDouble(), 1.0, 1e-8) << power.ToString() << " / " << PowerMultiplier().ToString();
    EXPECT_NEAR(Hub().battlePower.ToDouble() / battlePower.ToDouble(), 1.0, 1e-8);
    EXPECT_EQ(SoulWeaponManager::Instance().GetEquippedSoulWeapon(leader).idx, kind);
}

// Soul fire from a reward, the HUD soul-fire button (shown once its tutorial is passed), the best
// offer kept, worn by a hero that fits (with the gap notices), raised a level, then decomposed from
// its slot: the holdings after each step.
TEST_F(Gear, ASoulWeaponSummonedChosenEquippedAndDisassembled) {
    StartPlaying(21);  // one tutorial short of soul weapons
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    Engine::GameObject* button = weapons.soulFireButtonWrapperObj.Get();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown before the soul-weapon tutorial";
    GuideTutorialManager::Instance().SetBasicTutorialIdx(22, true);
    Grant(Reward(RewardType::SoulFire, 2));
    ASSERT_TRUE(button && button->activeInHierarchy()) << "the HUD soul-fire button is not shown";
    EXPECT_EQ(weapons.soulFireCountText->text, "2");

    ASSERT_TRUE(Tap(*button));
    Play(0.5);
    SoulWeaponSelectionPopup& selection = *Registry().soulWeaponSelectionPopup.Get();
    ASSERT_TRUE(selection.isOpen());
    EXPECT_EQ(Item(ItemType::SoulFire), 1);
    EXPECT_EQ(weapons.soulWeaponSummonCount, 1);
    const SoulWeapon best = selection.currentSoulWeaponSelections[static_cast<size_t>(selection.maxRarityIdx)];
    ASSERT_FALSE(best.IsEmpty());
    const std::string row = "PopupObj/Panel/Selection" + std::to_string(selection.maxRarityIdx);
    TapPart(selection, row + "/SelectButton");
    TapPart(selection, row + "/SelectedObj/ConfirmButton");
    EXPECT_FALSE(selection.isOpen());
    ASSERT_EQ(weapons.inventorySoulWeapons.size(), 1u);
    EXPECT_EQ(weapons.inventorySoulWeapons[0].GetFlattenedString(), best.GetFlattenedString());
    EXPECT_TRUE(weapons.inventorySoulWeapons[0].isNew);
    EXPECT_EQ(selection.GetCurrentSelectionsString(), "_,_,_");
    SoulWeaponSummonResultPopup& result = *Registry().soulWeaponSummonResultPopup.Get();
    ASSERT_TRUE(result.isOpen());
    EXPECT_TRUE(result.summonButtonObj->activeSelf()) << "one soul fire is left";

    TapPart(result, "PopupObj/Panel/InventoryButton");
    SoulWeaponInventoryPopup& inventory = *Registry().soulWeaponInventoryPopup.Get();
    ASSERT_TRUE(inventory.isOpen());
    EXPECT_EQ(inventory.inventoryOccupiedCountText->text, "1 / 100");
    const int32_t hero = HeroFor(best);
    ASSERT_GT(hero, 0);
    TapPart(inventory, "PopupObj/Panel/InventorySlotsWrapperView/InventorySlotsWrapper/InventorySlot0/SoulWeaponIcon");
    SoulWeaponDetailPopup& detail = *Registry().soulWeaponDetailPopup.Get();
    ASSERT_TRUE(detail.isOpen());
    EXPECT_FALSE(weapons.inventorySoulWeapons[0].isNew);
    TapPart(detail, "PopupObj/Panel/EquipButton");
    EXPECT_FALSE(detail.isOpen());
    ASSERT_TRUE(inventory.isEquipMode());
    const int32_t partyPos = weapons.services.getJoinedPos(hero);
    const std::string slot = partyPos >= 0 ? "PopupObj/Panel/PartyWrapper/JoinedHeroEquipSlot" + std::to_string(partyPos)
                                           : "PopupObj/Panel/ViewAllHeroes/SoulWeaponHeroIndicesWrapperView/SoulWeaponHeroIndicesWrapper/SoulWeaponHeroIndex" +
                                                 std::to_string(hero) + "/SoulWeaponEquipSlot";
    WaitOutGapNotices();
    // A hero outside the party is found by scrolling the all-heroes list.
    if (partyPos < 0) { ASSERT_TRUE(DragIntoView(Part(inventory, slot + "/AddButton"))); }
    TapPart(inventory, slot + "/AddButton");
    EXPECT_GT(GapNoticesShown(), 0) << "no gap notice";
    EXPECT_TRUE(weapons.inventorySoulWeapons.empty());
    EXPECT_EQ(weapons.GetEquippedSoulWeapon(hero).GetFlattenedString(), best.GetFlattenedString());
    EXPECT_FALSE(inventory.isEquipMode());
    const std::vector<SpecBuff>* passive = Hub().GetBuffs("SOUL_WEAPON_PASSIVE");
    ASSERT_TRUE(passive);
    EXPECT_EQ(BigDecimal::Compare((*passive)[0].buffValue, best.GetPassiveSpecBuff().buffValue), 0);
    EXPECT_EQ(Hub().HasBuff("EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_" + std::to_string(partyPos)), partyPos >= 0);

    TapPart(inventory, slot + "/SoulWeaponIcon");
    ASSERT_TRUE(detail.isOpen());
    ASSERT_TRUE(detail.isEquippedSoulWeapon);
    // A tap on the upgrade button buys one level with the soul powder it costs; the hub follows.
    const int64_t price = SoulWeapon::GetUpgradePrice(best.level, best.tier);
    KelvaranPropertyManager::Instance().SetItem(ItemType::SoulPowder, static_cast<int32_t>(price), true);
    detail.UpdateUpgradeButton();
    TapPart(detail, "PopupObj/Panel/UpgradeButton");
    const SoulWeapon upgraded = weapons.GetEquippedSoulWeapon(hero);
    EXPECT_EQ(upgraded.level, best.level + 1);
    EXPECT_EQ(Item(ItemType::SoulPowder), 0);
    EXPECT_EQ(BigDecimal::Compare(Hub().GetBuffs("SOUL_WEAPON_PASSIVE")->front().buffValue, upgraded.GetPassiveSpecBuff().buffValue), 0);
    EXPECT_GT(BigDecimal::Compare(upgraded.GetPassiveSpecBuff().buffValue, best.GetPassiveSpecBuff().buffValue), 0);

    TapPart(detail, "PopupObj/Panel/DecompositionButton");
    EXPECT_FALSE(detail.isOpen());
    EXPECT_TRUE(weapons.GetEquippedSoulWeapon(hero).IsEmpty());
    EXPECT_EQ(Item(ItemType::SoulPowder), static_cast<int32_t>(upgraded.GetDecompositionAmount()));
    EXPECT_EQ(BigDecimal::Compare(Hub().GetBuffs("SOUL_WEAPON_PASSIVE")->front().buffValue, BigDecimal::Zero()), 0);
    if (partyPos >= 0) {
        EXPECT_FALSE(Hub().HasBuff("EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_" + std::to_string(partyPos)));
    }
}

// The property screen's player information shows the party's soul weapons by their portraits: the
// leader's empty slot leads to the inventory, and once a weapon is worn and the inventory closed,
// the slot shows it and leads to its detail.
TEST_F(Gear, ThePropertyScreenShowsThePartysSoulWeapons) {
    StartPlaying();
    GuideTutorialManager::Instance().SetBasicTutorialIdx(22, true);
    SoulWeaponInventoryPopup& inventory = *Registry().soulWeaponInventoryPopup.Get();
    const int32_t leader = inventory.JoinedHeroAt(0);
    ASSERT_GT(leader, 0);
    PropertyPopup& property = *Registry().propertyPopup.Get();
    ASSERT_TRUE(Tap(Widget("XPopupButton_Property")));
    Play(0.5);
    ASSERT_TRUE(property.isOpen());
    const SoulWeaponViewSlots* views = property.gameObject().GetComponent<SoulWeaponViewSlots>();
    ASSERT_TRUE(views);
    SoulWeaponViewSlot& view = *views->soulWeaponViewSlots[0].Get();
    ASSERT_TRUE(view.gameObject().activeInHierarchy());
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(view.gameObject(), "AddButton")));
    Play(0.5);
    ASSERT_TRUE(inventory.isOpen());

    const auto [elem, cls] = inventory.services.getHeroSynergy(leader);
    const SoulWeapon weapon((cls - 11) * 10 + elem, 2, 3, 20, 20, 20, {{ItemOptionType::Fire, 4}}, false);
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    weapons.EarnSoulWeapon(weapon);
    weapons.EquipSoulWeaponFromInventory(0, leader);
    PressBack();
    Play(0.3);
    ASSERT_FALSE(inventory.isOpen());
    ASSERT_TRUE(property.isOpen());
    EXPECT_EQ(view.slotPos, leader);
    Engine::GameObject& icon = Engine::UIDriver::Require(view.gameObject(), "SoulWeaponIcon");
    ASSERT_TRUE(Tap(icon));
    Play(0.5);
    SoulWeaponDetailPopup& detail = *Registry().soulWeaponDetailPopup.Get();
    ASSERT_TRUE(detail.isOpen());
    EXPECT_TRUE(detail.isEquippedSoulWeapon);
    EXPECT_EQ(detail.mappedIdx, leader);
    EXPECT_EQ(detail.shownSoulWeapon().GetFlattenedString(), weapon.GetFlattenedString());
}

// A weapon of the inventory that a hero without one could wear lights the dot of the inventory's
// side icon, and with it the side drawer's badge, from the save; worn by that hero, it puts the dot
// out.
TEST_F(Gear, TheInventoryIconsDotShowsAWeaponAHeroCouldWear) {
    StartPlaying();
    GuideTutorialManager::Instance().SetBasicTutorialIdx(22, true);
    const int32_t leader = Registry().soulWeaponInventoryPopup->JoinedHeroAt(0);
    ASSERT_GT(leader, 0);
    const auto [elem, cls] = Registry().soulWeaponInventoryPopup->services.getHeroSynergy(leader);
    SoulWeaponManager::Instance().SetInventorySoulWeapons({SoulWeapon((cls - 11) * 10 + elem, 1, 1, 10, 10, 10, {}, false)}, true);
    SaveAndLoadManager::Instance().SyncData();
    Open();
    ASSERT_TRUE(PlayUntil([this] { return InBattle(); }, 120.0));
    EnterTheBattle();

    Engine::GameObject& icon = Widget("SoulWeaponInventoryButton");
    KelvaranNotification* dot = SoulWeaponManager::Instance().inventoryButtonNotification.Get();
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->transform().parent(), &icon.transform()) << "the dot is not on the inventory's side icon";
    EXPECT_TRUE(dot->isOn());
    EXPECT_TRUE(IconsDrawerManager::Instance().notiObj->isOn()) << "the side drawer's badge";

    OpenSideIcons();
    ASSERT_TRUE(Tap(icon));
    Play(0.5);
    SoulWeaponInventoryPopup& inventory = *Registry().soulWeaponInventoryPopup.Get();
    ASSERT_TRUE(inventory.isOpen());
    TapPart(inventory, "PopupObj/Panel/InventorySlotsWrapperView/InventorySlotsWrapper/InventorySlot0/SoulWeaponIcon");
    TapPart(*Registry().soulWeaponDetailPopup.Get(), "PopupObj/Panel/EquipButton");
    TapPart(inventory, "PopupObj/Panel/PartyWrapper/JoinedHeroEquipSlot0/AddButton");
    EXPECT_FALSE(SoulWeaponManager::Instance().GetEquippedSoulWeapon(leader).IsEmpty());
    EXPECT_FALSE(dot->isOn());
}

// The offers of a summon come back unchanged after the window closes; a free reroll replaces them
// and is counted; with no free reroll left a watched ad rerolls and spends one ad reroll, and an ad
// closed before its end spends none.
TEST_F(Gear, SummonOffersWaitAndRerollFreeThenByAd) {
    StartPlaying();
    GuideTutorialManager::Instance().SetBasicTutorialIdx(22, true);
    Grant(Reward(RewardType::SoulFire, 1));
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    weapons.ResetSoulWeaponRerollCount();
    weapons.ResetSoulWeaponAdRerollCount();
    ASSERT_TRUE(Tap(*weapons.soulFireButtonWrapperObj.Get()));
    Play(0.5);
    SoulWeaponSelectionPopup& selection = *Registry().soulWeaponSelectionPopup.Get();
    const std::string offers = selection.GetCurrentSelectionsString();
    EXPECT_EQ(selection.rerollCountText->text, "3 / 3");
    PressBack();
    EXPECT_FALSE(selection.isOpen());

    Grant(Reward(RewardType::SoulFire, 1));
    ASSERT_TRUE(Tap(*weapons.soulFireButtonWrapperObj.Get()));
    Play(0.5);
    EXPECT_EQ(selection.GetCurrentSelectionsString(), offers);
    EXPECT_EQ(Item(ItemType::SoulFire), 1) << "the pending offers cost nothing again";

    TapPart(selection, "PopupObj/Panel/RerollButton");
    EXPECT_NE(selection.GetCurrentSelectionsString(), offers);
    EXPECT_EQ(weapons.soulWeaponRerollCount, 2);
    EXPECT_EQ(selection.rerollCountText->text, "2 / 3");
    EXPECT_EQ(weapons.soulWeaponSummonCount, 1) << "a reroll is no summon";

    weapons.SetSoulWeaponRerollCount(0, true);
    selection.UpdateRerollUI();
    EXPECT_EQ(selection.rerollCountText->text, "2 / 2");
    EXPECT_TRUE(selection.rerollAdIconObj->activeSelf());
    const std::string beforeAd = selection.GetCurrentSelectionsString();
    GameManager::Instance().TimeOn();  // a watched ad pays once the game runs again
    TapPart(selection, "PopupObj/Panel/RerollButton");
    ASSERT_TRUE(PlayUntil([&weapons] { return weapons.soulWeaponAdRerollCount == 1; }, 10.0)) << "the watched ad spent no reroll";
    Play(0.5);
    EXPECT_NE(selection.GetCurrentSelectionsString(), beforeAd) << "the watched ad rerolled";
    EXPECT_EQ(selection.rerollCountText->text, "1 / 2");

    // An ad closed before its end spends no reroll and keeps the offers.
    Platform::LocalAdConfig ads;
    ads.primary.show = Platform::AdShowOutcome::CloseEarly;
    ads.mediation.show = Platform::AdShowOutcome::CloseEarly;
    std::string error;
    ASSERT_TRUE(ads.Save(folder, error)) << error;
    const std::string afterAd = selection.GetCurrentSelectionsString();
    TapPart(selection, "PopupObj/Panel/RerollButton");
    Play(10.0);
    EXPECT_EQ(weapons.soulWeaponAdRerollCount, 1);
    EXPECT_EQ(selection.GetCurrentSelectionsString(), afterAd);
}

// Weapons in the save come back, in rarity order, to the grid of the inventory, which the HUD
// soul-fire button opens when there is no soul fire; the disassemble mode's tier toggle selects a
// tier and its confirmation turns those weapons into soul powder; the exchange of 9000 soul powder
// offers three soul fire on its slider and gives them; a summon from its button returns to it.
TEST_F(Gear, TheInventoryShowsTheSaveAndDisassemblesAndExchanges) {
    StartPlaying();
    const std::vector<SoulWeapon> saved = {SoulWeapon(5, 1, 5, 10, 10, 10, {}, false),
                                           SoulWeapon(6, 2, 1, 90, 90, 90, {}, false),
                                           SoulWeapon(7, 1, 9, 10, 10, 10, {}, false),
                                           SoulWeapon(8, 3, 1, 0, 0, 0, {{ItemOptionType::Ice, 5}}, false)};
    SoulWeaponManager::Instance().SetInventorySoulWeapons(saved, true);
    GuideTutorialManager::Instance().SetBasicTutorialIdx(22, true);
    KelvaranPropertyManager::Instance().SetItem(ItemType::SoulFire, 0, true);
    SaveAndLoadManager::Instance().SyncData();
    Open();
    ASSERT_TRUE(PlayUntil([this] { return InBattle(); }, 120.0));
    EnterTheBattle();
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();  // the scene's own, after the new start

    // With no soul fire the HUD soul-fire button opens the inventory.
    Engine::GameObject* hudButton = weapons.soulFireButtonWrapperObj.Get();
    ASSERT_TRUE(hudButton && hudButton->activeInHierarchy());
    ASSERT_TRUE(Tap(*hudButton));
    Play(0.5);
    SoulWeaponInventoryPopup& inventory = *Registry().soulWeaponInventoryPopup.Get();
    ASSERT_TRUE(inventory.isOpen());
    EXPECT_FALSE(Registry().soulWeaponSelectionPopup->isOpen());
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < 5; ++i) kinds.push_back(inventory.inventorySlots[static_cast<size_t>(i)]->shownSoulWeapon().idx);
    EXPECT_EQ(kinds, (std::vector<int32_t>{8, 6, 7, 5, 0})) << "rarity, then level, highest first";
    EXPECT_EQ(inventory.inventoryOccupiedCountText->text, "4 / 100");

    const int32_t powderBefore = Item(ItemType::SoulPowder);
    TapPart(inventory, "PopupObj/Panel/DisassembleButton");
    ASSERT_TRUE(inventory.isDisassembleMode());
    TapPart(inventory, "PopupObj/Panel/DisassembleToggleButtonsWrapper/DisassembleToggle1");
    EXPECT_TRUE(inventory.disassembleToggleButtons[1]->isAllSelected);
    EXPECT_FALSE(inventory.disassembleToggleButtons[0]->isAllSelected);
    const int64_t tierOne = saved[0].GetDecompositionAmount() + saved[2].GetDecompositionAmount();
    EXPECT_EQ(inventory.disassembleSoulPowderAmount, tierOne);
    TapPart(inventory, "PopupObj/Panel/DisassembleToggleButtonsWrapper/DisassembleConfirmButton");
    CloseRewards();  // the soul powder
    EXPECT_FALSE(inventory.isDisassembleMode());
    EXPECT_EQ(Item(ItemType::SoulPowder), powderBefore + tierOne);
    ASSERT_EQ(weapons.inventorySoulWeapons.size(), 2u);
    EXPECT_EQ(weapons.inventorySoulWeapons[0].idx, 8);
    EXPECT_EQ(weapons.inventorySoulWeapons[1].idx, 6);

    KelvaranPropertyManager::Instance().SetItem(ItemType::SoulPowder, 9000, true);
    const int32_t fireBefore = Item(ItemType::SoulFire);
    inventory.UpdateSoulPowderUI();
    EXPECT_EQ(inventory.soulPowderExchangeCountText->text, "3");
    TapPart(inventory, "PopupObj/Panel/ExchangeSoulPowderButton");
    Confirm();
    SliderPopup& slider = *Registry().sliderPopup.Get();
    ASSERT_TRUE(slider.isOpen());
    TapPart(slider, "PopupObj/Panel/ConfirmButton");
    EXPECT_EQ(Item(ItemType::SoulFire), fireBefore + 3);
    EXPECT_EQ(Item(ItemType::SoulPowder), 0);

    // A summon started here: the inventory steps aside for the choice and comes back with the result
    // over it.
    PressBack();  // the rewards popup of the exchange
    Play(0.3);
    ASSERT_TRUE(inventory.isOpen());
    TapPart(inventory, "PopupObj/Panel/SoulFireButton");
    SoulWeaponSelectionPopup& selection = *Registry().soulWeaponSelectionPopup.Get();
    ASSERT_TRUE(selection.isOpen());
    EXPECT_FALSE(inventory.isOpen());
    EXPECT_EQ(Item(ItemType::SoulFire), fireBefore + 2);
    TapPart(selection, "PopupObj/Panel/AutoSelectButton");
    EXPECT_FALSE(selection.isOpen());
    EXPECT_TRUE(inventory.isOpen());
    EXPECT_TRUE(Registry().soulWeaponSummonResultPopup->isOpen());
    EXPECT_EQ(weapons.inventorySoulWeapons.size(), 3u);
}

// A full inventory is more lines of cells than the grid's viewport: the last weapon is reached by
// dragging the grid, as a finger does, and its tap opens its detail; each opening starts at the top.
TEST_F(Gear, TheLastWeaponOfAFullInventoryIsReachedByDraggingTheGrid) {
    StartPlaying();
    GuideTutorialManager::Instance().SetBasicTutorialIdx(22, true);
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    for (int32_t n = 0; n < SoulWeaponInventoryPopup::kCellCount; ++n)
        weapons.EarnSoulWeapon(SoulWeapon(1 + n % 10, 1 + n % 6, 1, 20, 20, 20, {}, false));
    SoulWeaponInventoryPopup& inventory = *Registry().soulWeaponInventoryPopup.Get();
    // In by the property screen's soul-weapon slot of the leader.
    PropertyPopup& property = *Registry().propertyPopup.Get();
    auto openInventory = [&] {
        ASSERT_TRUE(Tap(Widget("XPopupButton_Property")));
        Play(0.5);
        ASSERT_TRUE(property.isOpen());
        const SoulWeaponViewSlots* views = property.gameObject().GetComponent<SoulWeaponViewSlots>();
        ASSERT_TRUE(views);
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(views->soulWeaponViewSlots[0].Get()->gameObject(), "AddButton")));
        Play(1.0);
        ASSERT_TRUE(inventory.isOpen());
    };
    openInventory();
    Engine::GameObject& last = Part(inventory, "PopupObj/Panel/InventorySlotsWrapperView/InventorySlotsWrapper/InventorySlot" +
                                                   std::to_string(SoulWeaponInventoryPopup::kCellCount - 1) + "/SoulWeaponIcon");
    EXPECT_FALSE(Engine::UIDriver::IsTappable(last)) << "the last line starts below the grid's viewport";
    ASSERT_TRUE(DragIntoView(last));
    ASSERT_TRUE(Tap(last));
    Play(0.3);
    EXPECT_TRUE(Registry().soulWeaponDetailPopup.Get()->isOpen());
    CloseEveryScreen();
    openInventory();
    EXPECT_NEAR(inventory.scrollRect.Get()->verticalNormalizedPosition(), 1.0f, 0.01f);
}

}  // namespace
}  // namespace Scenario
