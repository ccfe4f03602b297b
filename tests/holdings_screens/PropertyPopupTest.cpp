/*
 * Plays the property screen by tapping cells, tabs and buttons, and reads the outcome from the
 * holdings as well as from the objects on screen. Cases put items, levels and copies straight into
 * the holdings and then open the screen on a tab. From there a tap changes the holdings, and the
 * change comes back in the cell, the detail panel, the result list or the question whether to
 * equip a new item. Sounds, toasts, syncs and uploads are collected along the way, so a test can
 * also check what the screen reported and when it saved.
 */
#include "ScreensFixture.h"

#include "engine/ui/Button.h"

namespace ScreensTest {
namespace {

// Adds shortcuts for reaching cells and giving items. Item numbers start at 1 and the entry lists
// at 0, so item 1 sits in slot 0; an item number of 0 would turn into a huge index and must not be
// passed.
struct PropertyScreen : ScreensFixture {
    Engine::GameObject& Cell(PropertyType kind, int32_t idx) {
        return property->_propertyEntriesList[static_cast<size_t>(kind)][static_cast<size_t>(idx - 1)]->gameObject();
    }
    PropertyEntry& Entry(PropertyType kind, int32_t idx) {
        return *property->_propertyEntriesList[static_cast<size_t>(kind)][static_cast<size_t>(idx - 1)];
    }
    // Sets the level first and then the spare copies. Level 0 with a copy is an item that is not
    // yet raised but can be, as weapon 7 is further down.
    void Own(PropertyType kind, int32_t idx, int32_t level, int32_t copies) {
        holdings->SetPropertyLevel(kind, idx, level, true, false);
        holdings->SetPropertyAmount(kind, idx, copies, false);
    }
    // Runs a frame between opening and tapping, so the tab is tapped on a screen that has had its
    // first update. The assertion makes sure that later checks look at the intended tab.
    void OpenOn(PropertyType kind) {
        property->OpenPopup(false);
        runtime.RunFrame();
        Tap(property->gameObject(), "Tab" + std::to_string(static_cast<int>(kind)));
        ASSERT_EQ(property->currentFocusedTabType, kind);
    }
};

TEST_F(PropertyScreen, DetailUpgradeAndEquipByTaps) {
    Own(PropertyType::Weapon, 1, 1, 30);
    OpenOn(PropertyType::Weapon);

    // A tap on a cell opens its detail.
    sounds.clear();
    Tap(Cell(PropertyType::Weapon, 1));
    EXPECT_EQ(property->currentDisplayingPropertyIdx, 1);
    EXPECT_EQ(property->currentDisplayingPropertyId, "EW_001");
    EXPECT_TRUE(Shown(property->detailPanel));
    EXPECT_FALSE(Shown(property->playerInfoView));
    EXPECT_EQ(sounds, std::vector<int32_t>{16});
    // Copies in hand against the copies the next level costs.
    EXPECT_EQ(TextOf(property->copiesText), "30 / 1");

    // One tap raises the item as far as its copies pay: 1, 1, 2, 2, 3, 3, 4, 4, 5, 5 copies for levels 2 to 11.
    sounds.clear();
    Tap(property->upgradeButton.Get()->gameObject());
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Weapon, 1), 11);
    EXPECT_EQ(holdings->GetPropertyAmount(PropertyType::Weapon, 1), 0);
    EXPECT_EQ(sounds.back(), 21);
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(TextOf(Entry(PropertyType::Weapon, 1).levelText), KelvaranTools::GetLocalizedString("General", "LEVEL_N", 11));
    // All 30 copies are spent, and the series goes on with 6 for level 12.
    EXPECT_EQ(TextOf(Entry(PropertyType::Weapon, 1).copiesText), "0 / 6");
    EXPECT_FALSE(property->upgradeButton.Get()->interactable);

    // Without enough copies the upgrade refuses with its toast and changes nothing.
    property->OnClickPropertyInfoUpgradeButton();
    EXPECT_EQ(errorToasts, std::vector<std::string>{General("NOT_ENOUGH_ITEM")});
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Weapon, 1), 11);

    // The upload follows 5 seconds after the last upgrade.
    EXPECT_EQ(uploads, 0);
    runtime.RunSeconds(5.1);
    EXPECT_EQ(uploads, 1);

    // Equip from the detail: the weapon is equipped, the cell marks it, the detail offers removal.
    Tap(property->equipButton.Get()->gameObject());
    EXPECT_EQ(holdings->equippedWeapon, 1);
    EXPECT_TRUE(Shown(Entry(PropertyType::Weapon, 1).equippedObjs[0]));
    EXPECT_FALSE(Shown(Entry(PropertyType::Weapon, 1).equipButtonObj));
    // The button is held as a component, so a handle to its object is made here for the visibility
    // check.
    EXPECT_TRUE(Shown(Engine::Handle<Engine::GameObject>(&property->removeButton.Get()->gameObject())));
    Tap(property->removeButton.Get()->gameObject());
    EXPECT_EQ(holdings->equippedWeapon, 0);

    // A second tap on the cell closes the detail and brings back the player view.
    Tap(Cell(PropertyType::Weapon, 1));
    EXPECT_EQ(property->currentDisplayingPropertyIdx, 0);
    EXPECT_TRUE(Shown(property->playerInfoView));
}

TEST_F(PropertyScreen, CellsShowWhatIsOwnedAndEquipped) {
    // Only armour 2 is owned. Armour 3 serves as the contrast: dimmed, and without a button to
    // equip it.
    Own(PropertyType::Armor, 2, 3, 1);
    OpenOn(PropertyType::Armor);
    PropertyEntry& owned = Entry(PropertyType::Armor, 2);
    PropertyEntry& missing = Entry(PropertyType::Armor, 3);
    EXPECT_TRUE(Shown(missing.dimmingObj));
    EXPECT_FALSE(Shown(missing.equipButtonObj));
    EXPECT_FALSE(Shown(owned.dimmingObj));
    EXPECT_TRUE(Shown(owned.equipButtonObj));
    EXPECT_FLOAT_EQ(owned.gaugeFill, 0.5f);  // 1 of the 2 copies level 4 needs

    // The cell's own equip button equips at once.
    Tap(*owned.equipButtonObj.Get());
    EXPECT_EQ(holdings->equippedArmor, 2);
    EXPECT_TRUE(Shown(owned.equippedObjs[0]));
    EXPECT_FALSE(Shown(owned.equipButtonObj));
}

TEST_F(PropertyScreen, UpgradeAllListsTheResultAndOffersTheNewestWeapon) {
    // Three cases side by side: weapon 5 has the one copy that level 2 costs, weapon 7 goes from
    // level 0 to 1 with its single copy, and weapon 3 has no copies and has to stay at 0.
    Own(PropertyType::Weapon, 5, 1, 1);
    holdings->SetEquippedProperty(PropertyType::Weapon, 5, 0, false, false);
    Own(PropertyType::Weapon, 7, 0, 1);
    Own(PropertyType::Weapon, 3, 0, 0);
    OpenOn(PropertyType::Weapon);
    EXPECT_TRUE(property->upgradeAllButton.Get()->interactable);
    // The tab's mark is up while something can be upgraded and has to go out together with the
    // button once nothing is left.
    EXPECT_TRUE(Shown(property->tabNotifications[2]));

    Tap(property->upgradeAllButton.Get()->gameObject());
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Weapon, 5), 2);
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Weapon, 7), 1);
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Weapon, 3), 0);
    EXPECT_GE(uploads, 1);  // an upgrade-all uploads at once
    EXPECT_FALSE(property->upgradeAllButton.Get()->interactable);
    EXPECT_FALSE(Shown(property->tabNotifications[2]));

    // Weapon 7 is newer than the equipped 5: the confirmation shows it and equips it.
    ASSERT_TRUE(confirm->isOpen());
    ASSERT_TRUE(confirm->rewardIcon.Get());
    EXPECT_EQ(confirm->rewardIcon.Get()->currentReward.extraInfo, "EW_007");
    EXPECT_TRUE(Shown(confirm->rewardIconWrapper));
    EXPECT_FALSE(Shown(confirm->closeButtonObject));
    EXPECT_EQ(TextOf(confirm->infoText), General("ASK_EQUIP_NEW"));
    // Confirming has to put weapon 7 in place of weapon 5. The question is answered first, and the
    // result list has to be open all the same.
    confirm->OnClickConfirmButton();
    EXPECT_EQ(holdings->equippedWeapon, 7);

    // The result lists what changed, then the totals.
    ASSERT_TRUE(result->isOpen());
    // No skip here: the short list has to finish by itself within ten frames.
    for (int i = 0; i < 10 && result->isRevealing(); ++i) runtime.RunFrame();
    ASSERT_FALSE(result->isRevealing());
    ASSERT_GE(result->_upgradeResultIndices.size(), 2u);
    // Rows follow the item number, so weapon 5 comes before weapon 7 although 7 is the new one.
    EXPECT_EQ(result->_upgradeResultIndices[0]->propertyIcon.Get()->propertyIdx, 5);
    EXPECT_EQ(TextOf(result->_upgradeResultIndices[0]->prevLevelText), "1");
    EXPECT_EQ(TextOf(result->_upgradeResultIndices[0]->resultLevelText), "2");
    EXPECT_EQ(result->_upgradeResultIndices[1]->propertyIcon.Get()->propertyIdx, 7);
    EXPECT_EQ(TextOf(result->_upgradeResultIndices[1]->prevLevelText), "0");
    EXPECT_EQ(TextOf(result->totalTitleText),
              KelvaranTools::GetLocalizedString("General", "HOLDING_EFFECT_X", General("WEAPON")));
    EXPECT_TRUE(TextOf(result->prevTotalSpecText).starts_with(
        KelvaranSpecManager::GetOptionNameText(BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier))));
    // The new levels raise the holding effect, so the totals before and after must not read the
    // same.
    EXPECT_NE(TextOf(result->prevTotalSpecText), TextOf(result->resultTotalSpecText));
    EXPECT_TRUE(Shown(result->closeButtonObj));
    EXPECT_FALSE(Shown(result->skipObj));
    EXPECT_TRUE(Shown(result->totalTextsObj));

    // Nothing left to upgrade: the kind's toast, and no new result list.
    result->ClosePopup();
    property->OnClickUpgradeAllButton();
    EXPECT_EQ(errorToasts.back(), General("NO_WEAPONS_TO_UPGRADE"));
    EXPECT_FALSE(result->isOpen());
}

TEST_F(PropertyScreen, LowStageRelicGoesStraightIntoSlotZeroAndWingsNeedAHero) {
    KelvaranPlayerManager::Instance().bestStage = 210;
    Own(PropertyType::Relic, 4, 1, 0);
    Own(PropertyType::Relic, 9, 1, 0);
    // Slot 0 is filled beforehand, so the check can tell a replacement from a relic that simply
    // took an empty slot.
    holdings->SetEquippedProperty(PropertyType::Relic, 4, 0, false, false);
    OpenOn(PropertyType::Relic);
    Tap(Cell(PropertyType::Relic, 9));
    Tap(property->equipButton.Get()->gameObject());
    EXPECT_EQ(holdings->equippedRelics[0], 9);  // below stage 220 the relic replaces slot 0's
    EXPECT_FALSE(Shown(property->equipRelicOverlay));

    KelvaranPlayerManager::Instance().bestStage = 300;
    // Zero stands for an empty place in the team, so none of the three places has a hero who could
    // wear the wing.
    KelvaranPlayerManager::Instance().joinedCharacterNameTypes = std::vector<int32_t>{0, 0, 0};
    Own(PropertyType::Wing, 2, 1, 0);
    // Chooses the wing without opening its overlay. The refusal has to leave the place at 0 as
    // well as show the toast.
    property->displayedEquipWingIdx = 2;
    property->OnClickEquipWing(1);
    EXPECT_EQ(errorToasts.back(), General("WING_NO_HERO_INFO"));
    EXPECT_EQ(holdings->equippedWings[1], 0);
}

TEST_F(PropertyScreen, BackKeyClosesTheOverlayBeforeTheScreen) {
    Own(PropertyType::Wing, 2, 1, 0);
    OpenOn(PropertyType::Wing);
    property->DisplayEquipWing(2);
    ASSERT_TRUE(Shown(property->equipWingOverlay));
    // The same call does two different things: with the overlay open it closes only that, and the
    // next call closes the screen. Closing both at once would throw the player out of the screen.
    property->OnPopUIStack();
    EXPECT_FALSE(Shown(property->equipWingOverlay));
    EXPECT_TRUE(property->isOpen());
    property->OnPopUIStack();
    EXPECT_FALSE(property->isOpen());
}

TEST_F(PropertyScreen, ArrowsWrapThroughTheUnlockedTabs) {
    KelvaranPlayerManager::Instance().bestStage = 100;  // relics and wings still locked: four tabs
    property->OpenPopup(false);
    runtime.RunFrame();
    EXPECT_EQ(property->currentOpenedTabs, 4);
    // With four tabs open, armour is the last of them. A step to the right has to go round to the
    // first tab instead of landing on the locked tab 4, and a step to the left goes back the same
    // way.
    property->ActivateTab(PropertyType::Armor);
    property->OnClickArrowRightButton();
    EXPECT_EQ(property->currentFocusedTabType, PropertyType::BasicSkill);
    property->OnClickArrowLeftButton();
    EXPECT_EQ(property->currentFocusedTabType, PropertyType::Armor);
    EXPECT_TRUE(Shown(property->tabLockObjs[4]));
    // Tapping a locked tab answers with a toast.
    property->OnClickLockedObj();
    EXPECT_EQ(errorToasts.back(), General("CANNOT_USE_YET"));
}

}  // namespace
}  // namespace ScreensTest
