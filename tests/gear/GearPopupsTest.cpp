/*
 * Tests the rune popup and the soul weapon inventory popup against the managers behind them. A
 * popup is built on a screen canvas, runes or holdings are put into the manager singletons, and
 * the popup's own refresh, open or click method is called directly. The result is then read from
 * the widgets, or from the manager when the action spends or writes something. Changes made in a
 * manager are followed by such a call before the widgets are read. The grades of option tiers are
 * plain functions and are tested without a scene.
 */
#include <gtest/gtest.h>

#include "support/DataEventJournal.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIDriver.h"
#include "game/common/ItemType.h"
#include "game/common/MonetaryType.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/COLOR_PRESET.h"

using namespace Kelvaran::Core;

namespace {

struct GearPopupsTest : ::testing::Test {
    // Console logging is a global switch, so the destructor turns it on again for the tests that
    // follow.
    GearPopupsTest() { Engine::Log::SetConsoleEnabled(false); }
    ~GearPopupsTest() override { Engine::Log::SetConsoleEnabled(true); }
    // Must stay declared above canvas: members are initialised in order of declaration, and the
    // canvas is created in this runtime's scene.
    Engine::Runtime runtime;
    Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "PopupCanvas", {1080, 1920});
};

TEST_F(GearPopupsTest, RuneScreenMarksEquippedKindsAndLockedSlots) {
    KelvaranRunePopup& popup = KelvaranRunePopup::Build(canvas.transform());
    // Kind 13 goes into slot 2, so the grid of kinds and the row of slots each have to show it in
    // their own place.
    KelvaranRuneManager::Instance().EquipRune(2, EquippedRuneInfo(13, 1, std::vector<ItemOption>(3)), false);
    popup.RefreshRuneSelectIndicesEquippedStatus();
    EXPECT_TRUE(popup.runeSelectIndices[13]->isEquipped());
    EXPECT_FALSE(popup.runeSelectIndices[12]->isEquipped());

    // Slots open with the best stage. At 350 slots 0 to 2 are open and 3 to 5 are locked.
    popup.services.getBestStage = [] { return 350; };
    popup.UpdateAllRuneSlots();
    std::vector<bool> locked;
    for (auto& slot : popup.runeSlots) locked.push_back(slot->isLocked());
    // Comparing the whole vector fixes the number of slots at six as well as their states.
    EXPECT_EQ(locked, (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(popup.runeSlots[2]->runeIdx, 13);
    // An ASSERT, because the next line goes through this reference and must not run if it is
    // empty.
    ASSERT_NE(popup.mountDimmingObj.Get(), nullptr);
    EXPECT_FALSE(popup.mountDimmingObj->activeSelf());
}

// From the top the slots, the grid of every kind and merge-all follow one another a short gap apart,
// the panel no taller than they are: no empty band above merge-all, and every kind in the grid's view.
TEST_F(GearPopupsTest, RuneScreenStacksSlotsGridAndMergeAllWithoutABand) {
    KelvaranRunePopup& popup = KelvaranRunePopup::Build(canvas.transform());
    // Laid out as the screen opens, at its top.
    auto part = [&popup](const std::string& path) -> Engine::GameObject& { return Engine::UIDriver::Require(popup.gameObject(), path); };
    // The cells move with the scroll position, so their rectangles can be compared with the view
    // only at a known one.
    Engine::ScrollList::MoveTo(*Engine::ScrollList::ViewOf(part("PopupObj/Panel/RuneSelectIndicesWrapperView/RuneSelectIndicesWrapper")), 1.0f);
    // World rectangles put parts with different parents into one coordinate system.
    auto box = [&part](const std::string& path) { return Engine::RectTransform::Of(part(path)).WorldRect(); };
    const Engine::Rect panel = box("PopupObj/Panel"), slots = box("PopupObj/Panel/RuneSlotsWrapper"),
                       grid = box("PopupObj/Panel/RuneSelectIndicesWrapperView"), mergeAll = box("PopupObj/Panel/MergeAllButton");
    constexpr float kMostGap = 40.0f;
    struct Gap {
        const char* between;
        float gap;
    };
    // Here y is a part's lower edge and grows upwards, so a gap is the upper part's y less the
    // lower part's y + height. With slots at y 900 over a grid at y 300 and 580 high, the gap is
    // 900 - 880 = 20. The last row measures down to the panel's own lower edge, which catches a
    // panel taller than its content.
    for (const Gap& g : {Gap{"slots and grid", slots.y - (grid.y + grid.height)},
                         Gap{"grid and merge-all", grid.y - (mergeAll.y + mergeAll.height)},
                         Gap{"merge-all and the panel's foot", mergeAll.y - panel.y}}) {
        // A negative gap means that two parts overlap, so the upper bound alone would let a
        // collapsed layout pass.
        EXPECT_GE(g.gap, 0.0f) << g.between << " overlap";
        EXPECT_LE(g.gap, kMostGap) << g.between;
    }
    // Kinds are numbered from 1 and index the vector directly, so the loop leaves entry 0 out and
    // includes kKindCount.
    for (int32_t idx = 1; idx <= KelvaranRunePopup::kKindCount; ++idx) {
        const Engine::Rect cell = Engine::RectTransform::Of(popup.runeSelectIndices[static_cast<size_t>(idx)]->gameObject()).WorldRect();
        // Both rectangles are upright, so two opposite corners inside mean that the whole cell is
        // inside.
        EXPECT_TRUE(grid.Contains(cell.min()) && grid.Contains(cell.max())) << "kind " << idx << " lies outside the grid's view";
    }
}

// The detail of an unequipped rune fills its merge gauge by copies over four, green once it can
// merge; a tier-6 rune has no merge buttons and shows its option rows.
TEST_F(GearPopupsTest, RuneDetailGaugeAndTierSixParts) {
    KelvaranRunePopup& popup = KelvaranRunePopup::Build(canvas.transform());
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    struct Case {
        int32_t copies;
        float fill;
        Engine::Color color;
    };
    // 2 / 4 = 0.5 fills half the gauge. 5 / 4 would be 1.25, and the fill is held at 1.
    for (const Case& c : {Case{2, 0.5f, COLOR_PRESET::KELVARAN_COLOR_WATER[2]}, Case{5, 1.0f, COLOR_PRESET::KELVARAN_COLOR_POISON[1]}}) {
        runes.SetRuneCount(3, c.copies, false);
        // Opened anew for each row, since the changed count has to reach the gauge through this
        // call.
        popup.OpenRuneDetail(3);
        EXPECT_FLOAT_EQ(popup.runeDetailGaugeFillImage->fillAmount(), c.fill) << c.copies;
        EXPECT_EQ(popup.runeDetailGaugeFillImage->color, c.color) << c.copies;
        EXPECT_TRUE(popup.runeDetailMergeOneButton->gameObject().activeSelf());
        EXPECT_FALSE(popup.runeDetailOptionsWrapperObj->activeSelf());
    }
    runes.SetRuneCount(33, 2, false);
    popup.OpenRuneDetail(33);
    EXPECT_FALSE(popup.runeDetailMergeOneButton->gameObject().activeSelf());
    EXPECT_FALSE(popup.runeDetailMergeAllButton->gameObject().activeSelf());
    EXPECT_TRUE(popup.runeDetailOptionsWrapperObj->activeSelf());
    // The number of copies is still shown for a rune that cannot be merged.
    EXPECT_EQ(popup.runeDetailCountText->text, "2");
}

// Leaving the app in the middle of an upgrade hold ends the hold as a release would: the levels
// paid for are written (their data event) rather than lost with the powder spent on them.
TEST_F(GearPopupsTest, AnUpgradeHoldEndsWhenTheAppIsLeft) {
    KelvaranRunePopup& popup = KelvaranRunePopup::Build(canvas.transform());
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    runes.EquipRune(0, EquippedRuneInfo(4, 1, std::vector<ItemOption>(3)), false);
    // The powder has to be there before the click, which pays for the first level at once: the
    // rune is at level 2 before any time has run.
    KelvaranPropertyManager::Instance().EarnMonetary(MonetaryType::RunePowder, mpz_class(5000), ChangeSourceType::Mail);
    popup.OpenRuneDetail(4);
    popup.OnClickRuneDetailUpgradeButton();
    ASSERT_TRUE(popup.isUpgradeHoldNoted());
    EXPECT_EQ(runes.equippedRuneInfos[0].runeLevel, 2);
    // Created after that first level, so it counts only what leaving the app writes.
    DataEventJournal journal;
    popup.OnWFEvent(GeneralEvent(GeneralEventType::ApplicationPaused, ""));
    EXPECT_FALSE(popup.isUpgradeHoldNoted());
    // Exactly one write is expected for the hold, so a second save on the way out would fail here
    // too.
    EXPECT_EQ(journal.Count(DataEventType::ModifyEquippedRunes), 1u);
}

TEST(RuneOptions, GradesOfTiersAndTheirColours) {
    struct Case {
        int32_t tier;
        RuneOptionTierGrade grade;
    };
    // 19 and 20 lie on either side of the edge between F and E. The other rows take one tier for
    // each higher grade, and 100 is SSS where 99 is still SS.
    for (const Case& c : {Case{0, RuneOptionTierGrade::F}, Case{19, RuneOptionTierGrade::F}, Case{20, RuneOptionTierGrade::E},
                          Case{49, RuneOptionTierGrade::D}, Case{64, RuneOptionTierGrade::C}, Case{79, RuneOptionTierGrade::B},
                          Case{89, RuneOptionTierGrade::A}, Case{94, RuneOptionTierGrade::S}, Case{99, RuneOptionTierGrade::SS},
                          Case{100, RuneOptionTierGrade::SSS}}) {
        EXPECT_EQ(RuneOptionIndex::GetOptionTierGrade(c.tier), c.grade) << c.tier;
    }
    // F and E share the first colour, so of the nine grades from F to SSS the last lands on index
    // 7, not 8.
    EXPECT_EQ(RuneOptionIndex::GetOptionTierGradeColor(RuneOptionTierGrade::F), COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[0]);
    EXPECT_EQ(RuneOptionIndex::GetOptionTierGradeColor(RuneOptionTierGrade::E), COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[0]);
    EXPECT_EQ(RuneOptionIndex::GetOptionTierGradeColor(RuneOptionTierGrade::SSS), COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT[7]);
}

// Rolling again over a better shown option asks first (the confirmation is not answered here, so an
// asked roll spends nothing); a roll that asks nothing spends one copy at once.
TEST_F(GearPopupsTest, RollingAgainAsksOnlyOverABetterShownOption) {
    struct Case {
        ItemOption current, shown;
        bool asks;
    };
    using T = ItemOptionType;
    KelvaranRunePopup& popup = KelvaranRunePopup::Build(canvas.transform());
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    runes.EquipRune(0, EquippedRuneInfo(31, 100, std::vector<ItemOption>(3)), false);
    // Set directly instead of opening the detail; it tells the roll handler which rune is meant.
    popup.runeDetailRuneIdx = 31;
    // For the same type any higher tier asks: 41 over 40 does, 30 does not. For another type the
    // current tier of 40 does not decide it; 90 asks and 89 does not. With no current option there
    // is nothing to compare with, so even tier 100 asks nothing.
    for (const Case& c : {Case{{T::Fire, 40}, {T::Fire, 41}, true}, Case{{T::Fire, 40}, {T::Fire, 30}, false},
                          Case{{T::Fire, 40}, {T::Water, 90}, true}, Case{{T::Fire, 40}, {T::Water, 89}, false},
                          Case{{T::None, 0}, {T::Water, 100}, false}}) {
        // Filled up again for each row because a roll that asks nothing takes a copy: 5 left means
        // asked, 4 means rolled.
        runes.SetRuneCount(31, 5, false);
        popup.rerollResultCurrentOption->UpdateIndex(c.current.first, c.current.second, true);
        popup.rerollResultNewOption->UpdateIndex(c.shown.first, c.shown.second, true);
        popup.OnClickRerollResultRerollButton();
        EXPECT_EQ(runes.GetRuneCount(31), c.asks ? 5 : 4) << c.current.second << " -> " << c.shown.second;
    }
}

TEST_F(GearPopupsTest, OptionRowsOpenWithTheRuneLevel) {
    KelvaranRunePopup& popup = KelvaranRunePopup::Build(canvas.transform());
    KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    popup.runeDetailRuneIdx = 31;
    // One row is open from the start, the second opens exactly at level 50, and all three are open
    // at 100.
    for (const auto& [level, open] : {std::pair{49, 1}, std::pair{50, 2}, std::pair{100, 3}}) {
        // Equipping into slot 0 again replaces the rune from the previous row, so only the new
        // level is in play.
        runes.EquipRune(0, EquippedRuneInfo(31, level, std::vector<ItemOption>(3)), false);
        popup.UpdateAllRuneDetailOptionIndices();
        int32_t unlocked = 0;
        // A row counts as open when the object covering it is inactive.
        for (auto& row : popup.runeOptionIndices) unlocked += row->lockedObj->activeSelf() ? 0 : 1;
        EXPECT_EQ(unlocked, open) << level;
    }
}

TEST_F(GearPopupsTest, SoulPowderExchangeNeedsThePowder) {
    SoulWeaponInventoryPopup& popup = SoulWeaponInventoryPopup::Build(canvas.transform());
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // One soul fire costs 3000 powder. Three would need 9000 and are refused, while two leave 7000
    // - 6000 = 1000.
    holdings.SetItem(ItemType::SoulPowder, 7000, false);
    holdings.SetItem(ItemType::SoulFire, 0, false);
    EXPECT_FALSE(popup.ExchangeSoulPowderInnerRoutine(3));
    // An amount of zero is refused as well. Neither refusal may touch the holdings, as the sums
    // below still start from 7000 and 0.
    EXPECT_FALSE(popup.ExchangeSoulPowderInnerRoutine(0));
    EXPECT_TRUE(popup.ExchangeSoulPowderInnerRoutine(2));
    EXPECT_EQ(holdings.GetItem(ItemType::SoulPowder), 1000);
    EXPECT_EQ(holdings.GetItem(ItemType::SoulFire), 2);

    SoulWeaponManager& manager = SoulWeaponManager::Instance();
    // Both weapons start out marked as new, and the popup call has to clear the mark in the
    // manager's own list, not just on its slots.
    manager.SetInventorySoulWeapons({SoulWeapon(1, 1, 1, 0, 0, 0, {}, true), SoulWeapon(2, 1, 1, 0, 0, 0, {}, true)},
                                    false);
    popup.TurnOffAllInventorySlotNotifications();
    EXPECT_FALSE(manager.inventorySoulWeapons[0].isNew);
    EXPECT_FALSE(manager.inventorySoulWeapons[1].isNew);
}

}  // namespace
