/*
 * Drives the soul weapon manager and its popups, slots and badges through user actions, then
 * checks the resulting inventory, equipment, currency and visible objects. The fixture builds the
 * popups on one canvas and wires their service hooks to each other or to lambdas that append to a
 * shared call log. A typical test seeds the manager and the holdings, opens a screen or presses a
 * button, and reads both the model and the widgets. Several behaviours span calls, such as a run
 * of upgrades that is announced once when it ends. The manager and the holdings are singletons, so
 * a test sets the weapons and item counts it relies on before acting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "game/common/ItemType.h"
#include "game/common/PropertyType.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponEquipSlot.h"
#include "game/gear/SoulWeaponHeroIndex.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/gear/SoulWeaponViewSlot.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "StageScreensScene.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/KelvaranNotification.h"
#include "support/DataEventRecorder.h"

namespace Kelvaran::Core {
namespace {

// A weapon of kind idx at that tier and level (tiers 1 and 2 carry no options).
SoulWeapon Weapon(int32_t idx, int32_t tier, int32_t level = 1) { return SoulWeapon(idx, tier, level, 50, 50, 50, {}, false); }

// The popups are built by member initialisers, which run after the base class constructor and
// before SetUp, so the canvas must already exist once the base is constructed. googletest makes a
// fresh fixture for each test, so the call log starts empty, while the two Instance() references
// reach objects shared by the process.
struct SoulWeaponScreensTest : StageScreensScene {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    SoulWeaponInventoryPopup& inventory = SoulWeaponInventoryPopup::Build(canvas->transform());
    SoulWeaponSelectionPopup& selection = SoulWeaponSelectionPopup::Build(canvas->transform());
    SoulWeaponDetailPopup& detail = SoulWeaponDetailPopup::Build(canvas->transform());
    SoulWeaponSummonResultPopup& result = SoulWeaponSummonResultPopup::Build(canvas->transform());
    TestSupport::DataEventRecorder recorder;
    std::vector<std::string> calls;

    // Links the popups and the manager to each other and replaces outside effects with log entries
    // of the form "kind:key", which tests count by exact text. The toast lambda holds this by
    // value, so the copies kept in the services stay usable after SetUp returns, as long as the
    // fixture lives.
    void SetUp() override {
        // Hero h fits the weapon kind h (same element and class).
        auto toast = [this](std::string_view key) { calls.push_back("toast:" + std::string(key)); };
        // Builds a tier 1 weapon whose kind equals the hero number and returns its element and
        // class. Hero 12 therefore fits weapon kind 12, and tests can pick a fitting pair by using
        // the same number twice.
        inventory.services.getHeroSynergy = [](int32_t hero) {
            const SoulWeapon kind = Weapon(hero, 1);
            return std::pair{kind.GetElemAttributeInt(), kind.GetClassAttributeInt()};
        };
        inventory.services.detailPopup = &detail;
        inventory.services.selectionPopup = &selection;
        inventory.services.showErrorToast = toast;
        SoulWeaponManager::Services& s = weapons.services;
        s.inventoryPopup = &inventory;
        s.selectionPopup = &selection;
        s.detailPopup = &detail;
        // Hero 1 sits at party position 0 and every other hero gets -1, meaning outside the party.
        // The badge test depends on this split.
        s.getJoinedPos = [](int32_t hero) { return hero == 1 ? 0 : -1; };
        s.showErrorToast = toast;
        s.showSoulPowderReward = [this](int64_t n) { calls.push_back("powder:" + std::to_string(n)); };
        // The confirm callback is dropped, not stored, so an asked action stays pending for good
        // and tests can check that nothing changed.
        s.askConfirm = [this](std::string_view key, std::function<void()>) { calls.push_back("ask:" + std::string(key)); };
        // With 30 tutorials finished the soul fire button counts as unlocked, which the badge test
        // checks through its wrapper object.
        s.getFinishedBasicTutorials = [] { return 30; };
        s.getBestStage = [] { return 20; };
        detail.services.inventoryPopup = &inventory;
        detail.services.showInfoToast = [this](std::string_view key) { calls.push_back("info:" + std::string(key)); };
        detail.services.showErrorToast = toast;
        detail.services.syncData = [this] { calls.push_back("sync"); };
        detail.services.uploadToServer = [this] { calls.push_back("upload"); };
        result.services.inventoryPopup = &inventory;
        result.services.selectionPopup = &selection;
        result.services.showErrorToast = toast;
        selection.services.inventoryPopup = &inventory;
    }
    // Matches the whole entry, prefix included, so "toast:X" and "info:X" are counted apart. The
    // unsigned result is why expectations compare with 1u.
    size_t Count(const std::string& call) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), call)); }
    void SetPowder(int32_t n) { holdings.SetItem(ItemType::SoulPowder, n, false); }
};

// Needs no fixture because both functions are called statically and depend on the count alone. The
// samples sit on both sides of level borders: 9 gives level 1 and 10 gives level 2, while 10000
// and 25000 both give the top level, 31.
TEST(SoulWeaponSummonLevel, CountsMapToLevelsAndTheGauge) {
    const std::vector<std::pair<int32_t, int32_t>> levels = {{0, 1},    {9, 1},    {10, 2},    {19, 2},   {60, 5},
                                                             {999, 17}, {1000, 18}, {9999, 30}, {10000, 31}, {25000, 31}};
    for (const auto& [count, level] : levels) EXPECT_EQ(SoulWeaponManager::GetSoulWeaponSummonLevel(count), level) << count;
    // The gauge shows progress inside the current level, not the total. Level 2 starts at 10, so a
    // count of 14 is 4 steps into a span of 10, giving "4 / 10" and a fill of 0.4.
    const SoulWeaponManager::SummonGauge level2 = SoulWeaponManager::GetSummonGauge(14);
    EXPECT_EQ(level2.countText, "4 / 10");
    EXPECT_FLOAT_EQ(level2.fill, 0.4f);
    // At the top level there is no next border to measure against, so the text becomes "MAX" and
    // the bar is full.
    const SoulWeaponManager::SummonGauge top = SoulWeaponManager::GetSummonGauge(10000);
    EXPECT_TRUE(top.isMax);
    EXPECT_EQ(top.countText, "MAX");
    EXPECT_FLOAT_EQ(top.fill, 1.0f);
}

// Checks first the rule that decides whether to ask, then its effect on a real decomposition.
TEST_F(SoulWeaponScreensTest, DecompositionAsksByTierAndSummonLevel) {
    struct Case {
        int32_t summonCount;
        int32_t tier;
        bool asks;
    };
    // The lowest tier that asks rises with the summon count: 2 at 10, 3 at 40, 4 at 100, 5 at 600
    // and 6 at 2000. At count 0 even tier 6 goes through without a question.
    const std::vector<Case> cases = {{0, 6, false}, {10, 1, false}, {10, 2, true},  {40, 2, false}, {40, 3, true},
                                     {60, 3, true},   {100, 3, false}, {100, 4, true}, {600, 4, false}, {600, 5, true}, {2000, 5, false},
                                     {2000, 6, true}};
    for (const Case& c : cases) {
        weapons.SetSoulWeaponSummonCount(c.summonCount, false);
        EXPECT_EQ(weapons.IsAskDecompositionRarityWarning(c.tier), c.asks) << c.summonCount << "/" << c.tier;
    }
    // Asked: nothing happens before the confirm.
    weapons.SetInventorySoulWeapons({Weapon(3, 2), Weapon(4, 1)}, false);
    SetPowder(0);
    // Count 10 is summon level 2, where tier 2 asks and tier 1 does not, so the two weapons in the
    // inventory take different paths.
    weapons.SetSoulWeaponSummonCount(10, false);
    const int64_t amount = weapons.inventorySoulWeapons[0].GetDecompositionAmount();
    weapons.DecompositionFromInventory(0);
    EXPECT_EQ(Count("ask:ASK_DECOMP_SOUL_WEAPON_WARNING_ONE"), 1u);
    EXPECT_EQ(weapons.inventorySoulWeapons.size(), 2u);
    // Index 1 is still kind 4 because the asked weapon was not removed. Afterwards kind 3 is left
    // at index 0, and the powder, which started at 0, equals exactly the yield of kind 4.
    weapons.DecompositionFromInventory(1);  // tier 1 at level 2: at once
    EXPECT_EQ(weapons.inventorySoulWeapons.size(), 1u);
    EXPECT_EQ(weapons.inventorySoulWeapons[0].idx, 3);
    EXPECT_EQ(holdings.GetItem(ItemType::SoulPowder), Weapon(4, 1).GetDecompositionAmount());
    EXPECT_GT(amount, 0);
}

// Follows one hero slot through filling, replacing, a refused unequip and a successful one,
// checking that a weapon is neither lost nor doubled on the way.
TEST_F(SoulWeaponScreensTest, EquippingReturnsAReplacedWeaponAndUnequipNeedsRoom) {
    weapons.SetInventorySoulWeapons({Weapon(5, 2), Weapon(5, 1)}, false);
    weapons.EquipSoulWeaponFromInventory(0, 5);
    EXPECT_EQ(weapons.GetEquippedSoulWeapon(5).tier, 2);
    ASSERT_EQ(weapons.inventorySoulWeapons.size(), 1u);  // an empty slot returns nothing
    // The first equip removed index 0, so the tier 1 weapon has moved down to it. Equipping it
    // swaps the two: tier 1 goes into the slot and tier 2 is appended to the end of the inventory.
    weapons.EquipSoulWeaponFromInventory(0, 5);
    EXPECT_EQ(weapons.GetEquippedSoulWeapon(5).tier, 1);
    ASSERT_EQ(weapons.inventorySoulWeapons.size(), 1u);
    EXPECT_EQ(weapons.inventorySoulWeapons.back().tier, 2);

    // 100 weapons fill the inventory. Unequipping must be refused before the slot is touched, or
    // the weapon would leave the hero with nowhere to go.
    weapons.SetInventorySoulWeapons(std::vector<SoulWeapon>(100, Weapon(7, 1)), false);
    weapons.UnEquipSoulWeaponFromEquip(5);
    EXPECT_EQ(Count("toast:INVENTORY_IS_FULL"), 1u);
    EXPECT_EQ(weapons.GetEquippedSoulWeapon(5).tier, 1);
    EXPECT_EQ(weapons.inventorySoulWeapons.size(), 100u);
    weapons.EarnSoulWeapon(Weapon(8, 1));  // a full inventory drops it
    EXPECT_EQ(weapons.inventorySoulWeapons.size(), 100u);

    // With room available the same call succeeds: the slot becomes empty and the weapon of kind 5
    // is the sole inventory entry.
    weapons.SetInventorySoulWeapons(std::vector<SoulWeapon>{}, false);
    weapons.UnEquipSoulWeaponFromEquip(5);
    EXPECT_TRUE(weapons.GetEquippedSoulWeapon(5).IsEmpty());
    ASSERT_EQ(weapons.inventorySoulWeapons.size(), 1u);
    EXPECT_EQ(weapons.inventorySoulWeapons[0].idx, 5);
}

TEST_F(SoulWeaponScreensTest, BadgesFollowTheSoulFireAndTheFittingHeroes) {
    weapons.BuildHudButton(canvas->transform());
    weapons.inventoryButtonNotification = &KelvaranNotification::Build(canvas->transform(), "InventoryButtonDot");
    // The manager drives a dot that belongs to the inventory popup, so both sides must refer to
    // the same object before notifications are updated.
    weapons.inventoryPopupViewAllHeroesNotification = inventory.viewAllHeroesNotification;
    const std::vector<std::pair<int32_t, std::optional<std::string>>> texts = {
        {0, std::nullopt}, {1, "1"}, {999, "999"}, {1000, "999+"}, {5000, "999+"}};
    // The count is hidden at 0, shown as it is up to 999 and capped as "999+" from 1000. The text
    // is compared only when a label is expected, and the hand follows the same above-zero rule.
    for (const auto& [soulFire, text] : texts) {
        holdings.SetItem(ItemType::SoulFire, soulFire, false);
        weapons.UpdateSoulFireText();
        EXPECT_EQ(weapons.soulFireCountTextObj->activeSelf(), text.has_value()) << soulFire;
        if (text) {
            EXPECT_EQ(weapons.soulFireCountText->text, *text) << soulFire;
        }
        EXPECT_EQ(weapons.soulFireHandObj->activeSelf(), soulFire > 0);
        EXPECT_TRUE(weapons.soulFireButtonWrapperObj->activeSelf()) << "the unlock tutorial is passed";
    }

    holdings.SetPropertyLevel(PropertyType::Hero, 1, 1, false, false);   // in the party
    holdings.SetPropertyLevel(PropertyType::Hero, 12, 1, false, false);  // owned, outside the party
    // Hero 1 is owned, in the party and has an empty slot, so kind 1 lights the inventory button.
    // The all-heroes dot stays off because it signals fitting heroes outside the party.
    weapons.SetInventorySoulWeapons({Weapon(1, 2)}, false);
    inventory.UpdateAllSoulWeaponHeroIndices();
    weapons.UpdateNotifications();
    EXPECT_TRUE(weapons.inventoryButtonNotification->isOn());
    EXPECT_FALSE(weapons.inventoryPopupViewAllHeroesNotification->isOn()) << "the fitting hero is in the party";

    // Kind 12 fits a hero who is owned but not in the party, which is the case the all-heroes dot
    // stands for.
    weapons.SetInventorySoulWeapons({Weapon(12, 2)}, false);
    inventory.UpdateAllSoulWeaponHeroIndices();
    weapons.UpdateNotifications();
    EXPECT_TRUE(weapons.inventoryPopupViewAllHeroesNotification->isOn());

    // No refresh is called after this line, so equipping must itself update both dots and the icon
    // in the hero's row.
    weapons.EquipSoulWeaponFromInventory(0, 12);  // the slot is filled: no hero counts any more
    EXPECT_FALSE(weapons.inventoryButtonNotification->isOn());
    EXPECT_FALSE(weapons.inventoryPopupViewAllHeroesNotification->isOn());
    EXPECT_EQ(inventory.soulWeaponHeroIndices[12]->soulWeaponEquipSlot->soulWeaponIcon->soulWeapon.idx, 12);
}

// The two weapons separate the two reasons for a disabled button: too little powder at level 501,
// and the level cap at 1000.
TEST_F(SoulWeaponScreensTest, OneTapBuysOneLevelAndTheTopLevelBuysNothing) {
    weapons.SetInventorySoulWeapons({Weapon(3, 1, 500), Weapon(6, 1, 1000)}, false);
    const int64_t price = SoulWeapon::GetUpgradePrice(500, 1);
    // SetPowder takes an int32_t. Keeping the price below 2 to the power 30 ensures that the cast
    // and the added 5 cannot overflow.
    ASSERT_LT(price, int64_t{1} << 30);
    // The 5 spare powder shows that the exact price is taken: one level is bought, 5 remain and
    // the button turns off.
    SetPowder(static_cast<int32_t>(price) + 5);
    detail.OpenDetailPopup(weapons.inventorySoulWeapons[0], false, 0, false, false, 0);
    const int64_t decompositionBefore = detail.shownSoulWeapon().GetDecompositionAmount();
    EXPECT_TRUE(detail.upgradeButton->interactable);
    EXPECT_FALSE(detail.maxLevelObj->activeSelf());
    // The click buys the level and the pointer-up ends the press, as a real tap would do. The
    // weapon's decomposition amount must then grow by exactly the price paid.
    detail.OnClickUpgradeButton();
    detail.OnPointerUpUpgradeButton();
    EXPECT_EQ(weapons.inventorySoulWeapons[0].level, 501);
    EXPECT_EQ(holdings.GetItem(ItemType::SoulPowder), 5);
    EXPECT_FALSE(detail.upgradeButton->interactable) << "5 soul powder pay no further level";
    EXPECT_EQ(detail.shownSoulWeapon().GetDecompositionAmount() - decompositionBefore, price);

    // Powder is plentiful here, so the level cap is the only thing that can block the purchase,
    // and the balance must stay untouched.
    SetPowder(1'000'000'000);
    detail.OpenDetailPopup(weapons.inventorySoulWeapons[1], false, 1, false, false, 1);
    EXPECT_TRUE(detail.maxLevelObj->activeSelf());
    EXPECT_FALSE(detail.upgradeButton->interactable);
    detail.OnClickUpgradeButton();
    EXPECT_EQ(weapons.inventorySoulWeapons[1].level, 1000);
    EXPECT_EQ(holdings.GetItem(ItemType::SoulPowder), 1'000'000'000);
}

TEST_F(SoulWeaponScreensTest, AHoldBuysWhileThePowderLastsAndSettlesOnce) {
    weapons.SetEquippedSoulWeapon(4, Weapon(4, 2, 10), false);
    // Each level has its own price, so the sum covers the steps 10 to 11, 11 to 12 and 12 to 13.
    // With exactly that much powder a fourth step cannot be paid.
    const int64_t three = SoulWeapon::GetUpgradePrice(10, 2) + SoulWeapon::GetUpgradePrice(11, 2) +
                          SoulWeapon::GetUpgradePrice(12, 2);
    SetPowder(static_cast<int32_t>(three));
    // For an equipped weapon the index is the hero slot, 4, and the inventory view index is -1.
    // That choice shows the remove button in place of the equip button.
    detail.OpenDetailPopup(weapons.GetEquippedSoulWeapon(4), true, 4, false, false, -1);
    EXPECT_TRUE(detail.removeButtonObj->activeSelf());
    EXPECT_FALSE(detail.equipButtonObj->activeSelf());
    // Discards events raised while seeding and opening, so the count below covers the hold alone.
    recorder.Clear();
    // The press goes through the button's own pointer actions, and the repeated buying advances
    // with simulated time. Three levels fit within the one second, after which the empty powder
    // balance stops the run.
    detail.upgradeButton->OnPointerDownAction();
    runtime.RunSeconds(1.0);
    detail.upgradeButton->OnPointerUpAction();
    EXPECT_EQ(weapons.GetEquippedSoulWeapon(4).level, 13);
    EXPECT_EQ(holdings.GetItem(ItemType::SoulPowder), 0);
    EXPECT_FALSE(detail.upgradeButton->interactable);
    // Three purchases give one change event, one toast and one sync, because these belong to the
    // end of the hold and not to each level.
    EXPECT_EQ(recorder.Count(DataEventType::ModifyEquippedSoulWeapons), 1u);
    EXPECT_EQ(Count("info:UPGRADE_COMPLETE"), 1u);
    EXPECT_EQ(Count("sync"), 1u);
    EXPECT_EQ(Count("upload"), 0u);
    // The upload is delayed: it has not happened right after the release, but has run exactly once
    // by the time another 10.5 simulated seconds have passed.
    runtime.RunSeconds(10.5);
    EXPECT_EQ(Count("upload"), 1u);
}

TEST_F(SoulWeaponScreensTest, LeavingTheAppMidHoldSavesThePaidLevels) {
    weapons.SetInventorySoulWeapons({Weapon(3, 1, 1)}, false);
    SetPowder(1'000'000);
    detail.OpenDetailPopup(weapons.inventorySoulWeapons[0], false, 0, false, false, 0);
    recorder.Clear();
    // Two clicks without a pointer-up leave the upgrade run open, so no inventory change event has
    // been raised yet.
    detail.OnClickUpgradeButton();
    detail.OnClickUpgradeButton();
    EXPECT_EQ(recorder.Count(DataEventType::ModifyInventorySoulWeapons), 0u);
    // A pause may be the last chance to save, so it closes the open run as a release would. One
    // event covers both purchases, the run is no longer noted, and the level has gone from 1 to 3.
    GeneralEvent::Trigger(GeneralEventType::ApplicationPaused);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyInventorySoulWeapons), 1u);
    EXPECT_FALSE(detail.isUpgradeRunNoted());
    EXPECT_EQ(weapons.inventorySoulWeapons[0].level, 3);
}

// The same click is tried before and after the hero is owned. A refusal must leave the detail
// popup open, while success closes it and hands over to the inventory's equip mode.
TEST_F(SoulWeaponScreensTest, EquipFromTheDetailNeedsAFittingHero) {
    weapons.SetInventorySoulWeapons({Weapon(20, 2)}, false);
    inventory.UpdateAllSoulWeaponHeroIndices();
    detail.OpenDetailPopup(weapons.inventorySoulWeapons[0], false, 0, false, false, 0);
    detail.OnClickEquipButton();  // hero 20 is not owned
    EXPECT_EQ(Count("toast:NO_HEROES_TO_EQUIP"), 1u);
    EXPECT_FALSE(inventory.isEquipMode());
    EXPECT_TRUE(detail.isOpen());
    holdings.SetPropertyLevel(PropertyType::Hero, 20, 3, false, false);
    detail.OnClickEquipButton();
    EXPECT_TRUE(inventory.isEquipMode());
    EXPECT_FALSE(detail.isOpen());
}

TEST_F(SoulWeaponScreensTest, ResultSummonButtonFollowsTheSoulFire) {
    holdings.SetItem(ItemType::SoulFire, 0, false);
    result.OpenSummonResultPopup(Weapon(9, 2), false, false);
    EXPECT_FALSE(result.summonButtonObj->activeSelf());
    // The popup is already open, so the button and its count must react to the gain itself,
    // without being reopened.
    holdings.EarnItem(ItemType::SoulFire, 2);
    EXPECT_TRUE(result.summonButtonObj->activeSelf());
    EXPECT_EQ(result.summonButtonSoulFireCountText->text, "2");

    // Taps by name through the UI driver, which reports a refusal if the button cannot be hit. The
    // new summon costs one soul fire, taking the count from 2 to 1.
    ASSERT_TRUE(Engine::UIDriver::Tap(result.gameObject(), "SummonButton")) << Engine::UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_FALSE(result.isOpen());
    EXPECT_TRUE(selection.isOpen()) << "a new summon started";
    EXPECT_EQ(holdings.GetItem(ItemType::SoulFire), 1);
    // Closed so that the later check proves the refused summon did not open the selection, and
    // does not merely see it left over from here.
    selection.ClosePopupWithNoSound();

    // One soul fire is still held, so the full inventory is the only reason for the refusal.
    weapons.SetInventorySoulWeapons(std::vector<SoulWeapon>(100, Weapon(7, 1)), false);
    result.OpenSummonResultPopup(Weapon(9, 2), false, false);
    result.OnClickSummonResultSummonButton();
    EXPECT_EQ(Count("toast:INVENTORY_IS_FULL"), 1u);
    EXPECT_FALSE(selection.isOpen());

    // Closed, the popup no longer follows the soul fire.
    holdings.SetItem(ItemType::SoulFire, 0, false);
    // Opened with no soul fire, the button starts hidden. Since the gain comes after closing, a
    // button still hidden shows that the popup stopped reacting.
    result.OpenSummonResultPopup(Weapon(9, 2), false, false);
    result.ClosePopupWithNoSound();
    holdings.EarnItem(ItemType::SoulFire, 1);
    EXPECT_FALSE(result.summonButtonObj->activeSelf());

    result.OpenSummonResultPopup(Weapon(9, 2), false, false);
    ASSERT_TRUE(Engine::UIDriver::Tap(result.gameObject(), "InventoryButton")) << Engine::UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_FALSE(result.isOpen());
    EXPECT_TRUE(inventory.isOpen());
}

TEST_F(SoulWeaponScreensTest, TheHudButtonSummonsOrOpensTheInventory) {
    holdings.SetItem(ItemType::SoulFire, 0, false);
    // An empty log rules out a toast as well as the other recorded calls.
    weapons.OnClickSoulFireButton();  // no soul fire, room left: the inventory without a toast
    EXPECT_TRUE(inventory.isOpen());
    EXPECT_TRUE(calls.empty());
    inventory.ClosePopupWithNoSound();

    holdings.SetItem(ItemType::SoulFire, 5, false);
    weapons.SetInventorySoulWeapons(std::vector<SoulWeapon>(100, Weapon(7, 1)), false);
    // Soul fire is available but there is no room for a weapon, so the click shows the toast and
    // opens the inventory, where the player can free space.
    weapons.OnClickSoulFireButton();
    EXPECT_EQ(Count("toast:INVENTORY_IS_FULL"), 1u);
    EXPECT_TRUE(inventory.isOpen());
    EXPECT_FALSE(selection.isOpen());

    weapons.SetInventorySoulWeapons(std::vector<SoulWeapon>{}, false);
    // The balance ends at 4 after starting at 5, which also shows that the refused attempt above
    // cost nothing. The selection remembers that it was started from the inventory.
    weapons.OnClickSoulFireButton();  // from the open inventory: it closes for the summon
    EXPECT_TRUE(selection.isOpen());
    EXPECT_FALSE(inventory.isOpen());
    EXPECT_TRUE(selection.isInventoryStart);
    EXPECT_EQ(holdings.GetItem(ItemType::SoulFire), 4);
}

TEST_F(SoulWeaponScreensTest, AViewSlotShowsTheHerosWeaponAndLeadsToItsDetail) {
    // These links are static and shared by the view slots, so the test sets them here and clears
    // them at the end. Left in place, they would still refer to this fixture's popups in later
    // tests.
    SoulWeaponViewSlot::links.inventoryPopup = &inventory;
    SoulWeaponViewSlot::links.detailPopup = &detail;
    SoulWeaponViewSlot& slot = SoulWeaponViewSlot::Build(canvas->transform(), "ViewSlot", {0.5f, 0.5f}, {100, 100});
    // The position is the hero number. The slot passes it on as the detail's mapped index, which
    // is why 6 appears there after the click.
    slot.SetSlotPos(6);
    slot.SetSlot(SoulWeapon{});
    EXPECT_TRUE(slot.addButtonObj->activeSelf());
    EXPECT_FALSE(slot.soulWeaponIcon->gameObject().activeSelf());
    slot.OnClickEquippedSlot();  // nothing equipped: nothing opens
    EXPECT_FALSE(detail.isOpen());

    weapons.SetEquippedSoulWeapon(6, Weapon(6, 2, 7), false);
    slot.SetSlot(weapons.GetEquippedSoulWeapon(6));
    EXPECT_FALSE(slot.addButtonObj->activeSelf());
    // The icon name carries the weapon kind padded to three digits, so kind 6 gives "SW_006".
    EXPECT_EQ(slot.soulWeaponIcon->iconName, "SW_006");
    slot.OnClickEquippedSlot();
    EXPECT_TRUE(inventory.isOpen());
    EXPECT_TRUE(detail.isOpen());
    EXPECT_TRUE(detail.isEquippedSoulWeapon);
    EXPECT_EQ(detail.mappedIdx, 6);
    EXPECT_EQ(detail.inventoryViewIdx, -1);
    SoulWeaponViewSlot::links.inventoryPopup = {};
    SoulWeaponViewSlot::links.detailPopup = {};
}

// Walks one hero row through its states in sequence. Later steps rely on the inventory and slot
// contents left by earlier ones, so their order matters.
TEST_F(SoulWeaponScreensTest, AnEquipSlotShowsTheWeaponAndItsEquipModes) {
    SoulWeaponHeroIndex& row = SoulWeaponHeroIndex::Build(canvas->transform(), "HeroRow", {0.5f, 0.5f}, {600, 150});
    SoulWeaponEquipSlot& slot = *row.soulWeaponEquipSlot;
    slot.inventoryPopup = &inventory;
    row.inventoryPopup = &inventory;
    // Setting the row's index also sets the position of the slot inside it, so the two cannot name
    // different heroes.
    row.SetIndex(14);
    EXPECT_EQ(row.profileIconName, "HR_014");
    EXPECT_EQ(slot.slotPos, 14);

    // An empty slot: the add-from-inventory button is on only while a fitting weapon is held.
    slot.ClearSlot();
    slot.EnableInventoryAddButton(true);
    // The button object stays visible even with nothing to equip; the separate flag tells whether
    // a fitting weapon is available.
    EXPECT_TRUE(slot.inventoryAddButton->activeSelf());
    EXPECT_FALSE(slot.isInventoryAddButtonOn);
    weapons.SetInventorySoulWeapons({Weapon(14, 6, 3)}, false);
    slot.EnableInventoryAddButton(true);
    EXPECT_TRUE(slot.isInventoryAddButtonOn);
    EXPECT_TRUE(slot.isNotificationShown);
    // One fitting weapon is equipped at once, without the picking layer.
    slot.OnClickInventoryAddButton();
    EXPECT_EQ(inventory.inventoryEquipTargetEquipPos, -1);
    EXPECT_EQ(weapons.GetEquippedSoulWeapon(14).tier, 6);
    EXPECT_TRUE(weapons.inventorySoulWeapons.empty());
    // Empties hero 14's slot again so that the next step starts without an equipped weapon.
    weapons.RemoveFromEquip(14, false);
    // Two: the weapon-picking mode for hero 14.
    weapons.SetInventorySoulWeapons({Weapon(14, 6, 3), Weapon(14, 2, 1)}, false);
    inventory.UpdateInventorySlots();
    slot.OnClickInventoryAddButton();
    EXPECT_EQ(inventory.inventoryEquipTargetEquipPos, 14);
    EXPECT_TRUE(inventory.isInventoryEquipMode());
    inventory.ExitInventoryEquipMode();

    // Equip mode: the add icon on an empty slot; the chosen weapon goes here.
    detail.OpenDetailPopup(weapons.inventorySoulWeapons[0], false, 0, false, false, 0);
    // True marks a hero who fits, so the row offers its add button and stays undimmed. False, used
    // further down, dims the row and hides the button.
    row.EnterEquipMode(true);
    EXPECT_TRUE(slot.addButtonObj->activeSelf());
    EXPECT_EQ(slot.addIconImage->spriteName, SoulWeaponEquipSlot::kAddIcon);
    EXPECT_FALSE(row.addDimmingObj->activeSelf());
    // The weapon comes from the open detail, which was given inventory index 0. The tier 6 weapon
    // is therefore equipped and the tier 2 one remains.
    slot.OnClickAddButton();
    EXPECT_EQ(weapons.GetEquippedSoulWeapon(14).tier, 6);
    ASSERT_EQ(weapons.inventorySoulWeapons.size(), 1u);
    EXPECT_EQ(weapons.inventorySoulWeapons[0].tier, 2);

    slot.SetSlot(weapons.GetEquippedSoulWeapon(14));
    EXPECT_TRUE(slot.synergyIconElem->gameObject().activeSelf()) << "tier 6 also needs the element";
    EXPECT_FALSE(slot.inventoryAddButton->activeSelf());
    EXPECT_EQ(slot.rarityText->text, std::to_string(weapons.GetEquippedSoulWeapon(14).rarity));
    // On a filled slot the same button shows the replace icon, since a click would swap weapons.
    slot.EnableAddButton(true);
    EXPECT_EQ(slot.addIconImage->spriteName, SoulWeaponEquipSlot::kReplaceIcon);
    row.EnterEquipMode(false);
    EXPECT_TRUE(row.addDimmingObj->activeSelf());
    EXPECT_FALSE(slot.addButtonObj->activeSelf());
    row.ExitEquipMode();
    EXPECT_FALSE(slot.dimmingObj->activeSelf());

    // At tier 2 the element icon is hidden, in contrast to tier 6 above. An empty weapon then
    // clears the level text and hides the icon.
    slot.SetSlot(Weapon(14, 2));
    EXPECT_FALSE(slot.synergyIconElem->gameObject().activeSelf());
    slot.SetSlot(SoulWeapon{});
    EXPECT_EQ(slot.levelText->text, "");
    EXPECT_FALSE(slot.soulWeaponIcon->gameObject().activeSelf());

    // The owned hero's background follows its tier; an unowned one is grey.
    row.SetBackgroundColor(14);
    // Hero 14 was never given a level in this test, so the row takes the grey of an unowned hero.
    EXPECT_EQ(row.profileColor, COLOR_PRESET::ColorPresetGray);
}

}  // namespace
}  // namespace Kelvaran::Core
