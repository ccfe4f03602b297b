/*
 * Checks the collection book and the hero roster on the HeroesScene fixture, with its holdings,
 * party, stored settings and counters for syncs and uploads. The collection half follows an entry
 * from its requirement, through the level it may reach, to the modifier registered under its key,
 * then covers badges, the popup and its layout. The roster half drives the popup as a player
 * would, by focusing a hero and then pressing a button, and checks the party, the holdings and the
 * stored filters. Simulated time is advanced by hand where a delayed upload matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "HeroesScene.h"
#include "engine/ui/RectTransform.h"
#include "game/heroes/SynergyFilterIcon.h"

namespace HeroesTest {
namespace {

using C = CollectionType;

// Returns -1.0 when nothing is registered under the key, so a missing modifier can be told apart
// from one registered at 0. Only the first modifier of the key is read.
double RegisteredValue(const std::string& key) {
    const std::vector<SpecBuff>* buffs = KelvaranSpecManager::Instance().GetBuffs(key);
    return buffs && !buffs->empty() ? buffs->front().buffValue.ToDouble() : -1.0;
}

// Power x 0.01 per level, x 1.5 from level 5 and x 2 from level 8.
CollectionInfo Entry() {
    CollectionInfo info;
    info.maxLevel = 10;
    // Rising from a level needs 1 + 2 x level, so levels 0, 1, 2 and 3 need 1, 3, 5 and 7.
    info.requirementStart = 1;
    info.requirementTerm = 2;
    info.specBuffPerLevel = SpecBuff{BuffType::PlayerOnlyBuff, 2, 0, BigDecimal(0.01), SpecBuffCalcType::Add};
    info.specMultiplierList = {{5, 1.5f}, {8, 2.0f}};
    return info;
}

// The shipped book: Hero entries 1-10 need the total level of an element (10 + 10 x level, 30
// levels), 11-18 the count of a class's heroes (1 + level), 19-24 heroes of a summon pool; Skill
// entry 1 needs SB_001 to SB_003 at 1 + 5 x level.
struct CollectionTest : HeroesScene {
    CollectionTest() { book->SetCollectionLevel(CollectionPopup::GetNewCollectionLevelList(), true, false); }
};

TEST_F(CollectionTest, NewListsAndKindsOfProperties) {
    const auto levels = CollectionPopup::GetNewCollectionLevelList();
    ASSERT_EQ(levels.size(), 5u);
    // Entries are numbered from 1, so each list has one more place than the book has entries.
    for (size_t t = 0; t < levels.size(); ++t) EXPECT_EQ(levels[t].size(), static_cast<size_t>(CORE_CONFIG::COLLECTION_COUNT[t]) + 1);
    // Despite its name, the function takes a property type and returns the collection type, and
    // several property types may share one: Armor belongs to Equipment.
    EXPECT_EQ(CollectionPopup::GetPropertyTypeByCollectionType(PropertyType::Armor), C::Equipment);
    EXPECT_EQ(CollectionPopup::GetPropertyTypeByCollectionType(PropertyType::ActiveSkill), C::Skill);
    EXPECT_EQ(CollectionPopup::GetPropertyTypeByCollectionType(PropertyType::Hero), C::Hero);
    EXPECT_EQ(CollectionPopup::GetCollectionSpecKey(C::Relic, 7), "COL_Relic_007");
    EXPECT_NEAR(RegisteredValue("COL_Hero_001"), 0.0, 1e-12) << "level 0 registers its key too";
}

TEST_F(CollectionTest, SavedLevelsAreFittedToTheBookAndTheirModifiersApplied) {
    // The saved data is misshapen on purpose: 40 hero levels are more than the table holds, the
    // skill list has two places and the other three lists are absent. Loading must cut, pad and
    // add lists, and limit 99 to 30.
    std::vector<int32_t> hero(40, 0);
    hero[1] = 3;
    hero[2] = 99;  // past its 30 levels
    book->SetCollectionLevel({hero, {0, 2}}, true, true);
    EXPECT_EQ(book->collectionLevelList.size(), 5u);
    EXPECT_EQ(book->collectionLevelList[0].size(), static_cast<size_t>(CORE_CONFIG::COLLECTION_COUNT[0]) + 1);
    EXPECT_EQ(book->GetCollectionLevel(C::Hero, 2), 30);
    EXPECT_EQ(book->collectionLevelList[1].size(), static_cast<size_t>(CORE_CONFIG::COLLECTION_COUNT[1]) + 1);
    EXPECT_NEAR(RegisteredValue("COL_Hero_001"), 0.15, 1e-9);  // 0.05 x 3
    EXPECT_NEAR(RegisteredValue("COL_Hero_002"), 3.0, 1e-9);   // 0.05 x 2 x 30
    EXPECT_EQ(RegisteredValue("COL_Hero_030"), -1.0);          // past the table: nothing registered
    EXPECT_EQ(recorder.Count(DataEventType::ModifyCollectionLevels), 1u);
    book->SetCollectionLevel(C::Skill, 40, 4, true, true);  // no such entry
    EXPECT_EQ(recorder.Count(DataEventType::ModifyCollectionLevels), 1u);
}

TEST(CollectionSpec, TheLastReachedMultiplierWinsAndUpgradeAllStopsAtTheMaximum) {
    const CollectionInfo info = Entry();
    // Multipliers replace one another instead of stacking: level 8 gives 8 x 0.01 x 2 = 0.16,
    // where applying 1.5 as well would give 0.24.
    const std::vector<std::pair<int32_t, double>> cases = {{0, 0.0}, {1, 0.01}, {4, 0.04}, {5, 0.075}, {8, 0.16}};
    for (const auto& [level, value] : cases) {
        EXPECT_NEAR(CollectionPopup::GetCollectionSpec(info, level).buffValue.ToDouble(), value, 1e-7) << level;
    }
    // The held value is a threshold and is not used up: 6 meets the needs 1, 3 and 5, although
    // they add up to 9.
    EXPECT_EQ(CollectionPopup::GetLevelAfterUpgradeToMax(info, 0, 6), 3);  // needs 1, 3 and 5
    EXPECT_EQ(CollectionPopup::GetLevelAfterUpgradeToMax(info, 3, 6), 3);  // needs 7
    // An entry without collectibles meets any need with the largest int: the level stays within
    // its maximum instead of passing the 32-bit range.
    EXPECT_EQ(CollectionPopup::GetLevelAfterUpgradeToMax(info, 9, std::numeric_limits<int32_t>::max()), 10);
    CollectionInfo free = info;
    // With no growth the need stays 1 at every level and is always met, yet the result is one
    // step, from 2 to 3, not a run to the maximum of 10.
    free.requirementTerm = 0;
    EXPECT_EQ(CollectionPopup::GetLevelAfterUpgradeToMax(free, 2, 1), 3);
}

TEST_F(CollectionTest, APropertyEntryRisesByItsLowestCollectible) {
    // The lowest of the three skills decides. At 11, 11 and 1 the entry meets its first need of 1
    // but not the next of 6; once all stand at 11 it reaches level 3, where 16 would be needed.
    holdings->SetPropertyLevel(PropertyType::BasicSkill, 1, 11, false, false);
    holdings->SetPropertyLevel(PropertyType::BasicSkill, 2, 11, false, false);
    holdings->SetPropertyLevel(PropertyType::BasicSkill, 3, 1, false, false);
    EXPECT_TRUE(book->UpgradeOneCollection(C::Skill, 1, true));
    EXPECT_FALSE(book->UpgradeOneCollection(C::Skill, 1, true)) << "SB_003 at 1 does not reach 6";
    holdings->SetPropertyLevel(PropertyType::BasicSkill, 3, 11, false, false);
    book->UpgradeOneCollectionToMax(C::Skill, 1, true);
    EXPECT_EQ(book->GetCollectionLevel(C::Skill, 1), 3);  // needs 6 and 11
    EXPECT_GT(RegisteredValue("COL_Skill_001"), 0.0);
}

TEST_F(CollectionTest, HeroEntriesReadTheRosterTotals) {
    SetLevel(1, 5);
    SetLevel(2, 10);  // two Assassins
    // Brings the counts and level totals up to date with the levels just set, before the book
    // reads them.
    heroes->RecalculateCountsPerAttribute();
    heroes->RecalculateTotalLevelsPerAttribute();
    const int32_t assassins = 11;  // Hero_Count_Assassin
    // Stops the test if entry 11 is no longer the Assassin count, as the numbers below would then
    // mean something else.
    ASSERT_EQ(KelvaranAssetManager::Instance().GetCollectionInfo(C::Hero, assassins).requirementIds.front(), "Hero_Count_Assassin");
    EXPECT_EQ(CollectionPopup::GetRequirementValue(C::Hero, KelvaranAssetManager::Instance().GetCollectionInfo(C::Hero, assassins)), 2);
    EXPECT_TRUE(book->IsCollectionUpgradable(C::Hero));
    book->UpgradeOneCollectionToMax(C::Hero, assassins, false);
    // Two heroes meet the needs 1 and 2 but not 3. Their levels, 5 and 10, play no part in this
    // entry.
    EXPECT_EQ(book->GetCollectionLevel(C::Hero, assassins), 2);
}

TEST_F(CollectionTest, TabBadgesAreCheckedForTheMarkedKindsOnlyAndHiddenEntriesStillCount) {
    GuideQuestManager::Instance().guideQuestProgress = 1;  // every entry hidden from the rows
    for (int32_t idx = 1; idx <= 3; ++idx) holdings->SetPropertyLevel(PropertyType::BasicSkill, idx, 1, false, false);
    // Both kinds are marked, but only Skill has an entry that can rise: its three skills at level
    // 1 meet the first need of 1.
    book->EnqueueNotiInspection(C::Skill);
    book->EnqueueNotiInspection(C::Relic);
    book->CheckNotiLevelChangedCollectionType();
    EXPECT_TRUE(book->IsTabNotified(C::Skill));
    EXPECT_FALSE(book->IsTabNotified(C::Relic));
    EXPECT_TRUE(book->mainNotification->gameObject().activeSelf());
    book->UpgradeOneCollection(C::Skill, 1, true);
    // The entry now needs 6 and cannot rise, but with no mark set this check leaves the old badge
    // in place. UpdateTabNotification looks at the kind directly and clears it.
    book->CheckNotiLevelChangedCollectionType();  // the marks were cleared
    EXPECT_TRUE(book->IsTabNotified(C::Skill));
    book->UpdateTabNotification(C::Skill);
    EXPECT_FALSE(book->IsTabNotified(C::Skill));
    book->currentFocusedTabType = C::Wing;
    book->Reset();
    EXPECT_EQ(book->currentFocusedTabType, C::Hero);
}

TEST_F(CollectionTest, OpeningShowsTheNotifiedTabAndTheButtonRegistersOnRelease) {
    party->bestStage = 100;  // below the relic and wing tabs
    for (int32_t idx = 1; idx <= 3; ++idx) holdings->SetPropertyLevel(PropertyType::BasicSkill, idx, 6, false, false);
    // The badge must be set before OpenPopup, which chooses the tab to show by it.
    book->UpdateTabNotification(C::Skill);
    book->OpenPopup();
    EXPECT_EQ(book->currentFocusedTabType, C::Skill);
    EXPECT_TRUE(book->relicTabLockedObj->activeSelf());
    EXPECT_FALSE(book->tabButtons[4]->interactable);
    CollectionIndex& row = *book->_collectionIndices[0];
    ASSERT_TRUE(row.gameObject().activeSelf());
    ASSERT_TRUE(row.isUpgradable());
    // A press raises the level at once, while the modifier keeps its old value until the button is
    // released. A caller that sends only the press would leave the modifier behind the level.
    row.OnPressedUpgradeButton();
    EXPECT_EQ(book->GetCollectionLevel(C::Skill, 1), 1);
    EXPECT_NEAR(RegisteredValue("COL_Skill_001"), 0.0, 1e-12) << "registered at the release";
    row.OnPointerUpUpgradeButton();
    EXPECT_GT(RegisteredValue("COL_Skill_001"), 0.0);
    row.OnPressedUpgradeButton();
    EXPECT_EQ(book->GetCollectionLevel(C::Skill, 1), 2);
    EXPECT_FALSE(row.isUpgradable()) << "level 2 needs 11";
}

// A row's parts stand apart inside it, and the rows one below another, for the tab with the most
// requirement icons (a wing entry lists six wings).
TEST_F(CollectionTest, ARowsPartsAndTheRowsStandApart) {
    party->bestStage = 300;
    GuideQuestManager::Instance().guideQuestProgress = 1000;  // every entry listed
    for (int32_t idx = 1; idx <= 3; ++idx) holdings->SetPropertyLevel(PropertyType::BasicSkill, idx, 6, false, false);
    book->UpdateTabNotification(C::Skill);  // the skill tab's upgrade-all button shown
    book->OpenPopup();
    book->ActivateTab(C::Wing);
    // Rectangles are measured only after a frame has run with the wing tab shown.
    runtime.RunFrame();
    auto rect = [](Engine::GameObject& object) { return Engine::RectTransform::Of(object).WorldRect(); };
    // The comparisons are strict, so parts that merely touch do not overlap: spans 0 to 10 and 10
    // to 20 stand apart. The inside check below likewise lets a part reach the edge of its row.
    auto overlap = [](const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
    };
    auto inside = [](const Engine::Rect& part, const Engine::Rect& whole) {
        return part.x >= whole.x && part.y >= whole.y && part.max().x <= whole.max().x && part.max().y <= whole.max().y;
    };
    std::vector<Engine::Rect> rows;
    for (const auto& handle : book->_collectionIndices) {
        CollectionIndex& row = *handle;
        if (!row.gameObject().activeSelf()) continue;
        const Engine::Rect box = rect(row.gameObject());
        std::vector<std::pair<std::string, Engine::Rect>> parts = {{"title", rect(row.titleText->gameObject())},
                                                                   {"modifier", rect(row.specText->gameObject())},
                                                                   {"button", rect(row.upgradeButton->gameObject())}};
        for (const auto& icon : row.requirementIndices)
            if (icon->gameObject().activeSelf()) parts.emplace_back(icon->gameObject().name(), rect(icon->gameObject()));
        // Requires every icon to be showing; with hidden icons the checks below would pass without
        // having compared them.
        ASSERT_EQ(parts.size(), 3u + CollectionIndex::kRequirementIcons);
        for (size_t a = 0; a < parts.size(); ++a) {
            EXPECT_TRUE(inside(parts[a].second, box)) << row.gameObject().name() << ": " << parts[a].first;
            for (size_t b = a + 1; b < parts.size(); ++b)
                EXPECT_FALSE(overlap(parts[a].second, parts[b].second)) << row.gameObject().name() << ": " << parts[a].first
                                                                        << " and " << parts[b].first;
        }
        rows.push_back(box);
    }
    ASSERT_EQ(rows.size(), static_cast<size_t>(CORE_CONFIG::COLLECTION_COUNT[static_cast<size_t>(C::Wing)]));
    // Every tab's upgrade-all button lies in one place: another tab's is not seen here.
    for (int32_t tab = 0; tab < CollectionPopup::kTabCount; ++tab) {
        if (tab == static_cast<int32_t>(C::Wing)) continue;
        // activeInHierarchy also takes the parents into account, so a button that is itself
        // switched on, as on the skill tab, counts as unseen when its tab is hidden.
        EXPECT_FALSE(book->tabUpgradeAllButtons[static_cast<size_t>(tab)]->gameObject().activeInHierarchy()) << tab;
    }
    // Heights grow upwards, so max().y is a row's top and y its bottom: each top must lie strictly
    // below the bottom of the row before.
    for (size_t r = 1; r < rows.size(); ++r) EXPECT_LT(rows[r].max().y, rows[r - 1].y) << "row " << r;
}

using RosterTest = HeroesScene;

TEST_F(RosterTest, FiltersAreStoredPerAccountWithTheirAllRule) {
    EXPECT_EQ(CharacterSelectPopup::GetElemFilterInitStr(), "10000000000");
    EXPECT_EQ(CharacterSelectPopup::GetClassFilterInitStr(), "100000000");
    roster->SetElemFilter(roster->GetElemFilterInitStr());
    // Digit n stands for icon n, and digit 0 is All. Choosing 3 switches All off, and taking away
    // the last choice switches it on again, so the filter is not left empty.
    roster->SetElemFilter(3, true);
    EXPECT_EQ(store.GetString("ACC_HeroFilterElem"), "00010000000");
    EXPECT_FALSE(roster->_elemSynergyFilterIcons[0]->isSelected);
    roster->SetElemFilter(3, false);
    EXPECT_EQ(store.GetString("ACC_HeroFilterElem"), "10000000000");
    EXPECT_TRUE(roster->_elemSynergyFilterIcons[0]->isSelected);
    roster->SetSortLevel(true);
    roster->SetOwnedOnly(true);
    EXPECT_EQ(store.GetInt("ACC_HeroFilterSortLevel", -1), 1);
    EXPECT_EQ(store.GetInt("ACC_HeroFilterOwnedOnly", -1), 1);
    // None of these has the nine digits a class filter needs, and the last also holds a 2; each
    // falls back to the default.
    for (const char* damaged : {"0110", "011000000001", "0120000000"}) {
        roster->SetClassFilter(damaged);
        EXPECT_EQ(roster->ClassFilterText(), "100000000") << damaged;
    }
    // A tap on the selected All icon changes nothing; on a class toggles it.
    roster->_classSynergyFilterIcons[0]->OnClickSynergyFilterIcon();
    EXPECT_EQ(roster->ClassFilterText(), "100000000");
    roster->_classSynergyFilterIcons[2]->OnClickSynergyFilterIcon();
    EXPECT_EQ(roster->ClassFilterText(), "001000000");
    EXPECT_EQ(roster->_classSynergyFilterIcons[2]->synergyNormalizedIdx, 2);
}

TEST_F(RosterTest, OwnedHeroesAndThePartySortFirstAndFiltersHideCells) {
    SetLevel(24, 1);
    SetLevel(1, 20);
    SetLevel(2, 3);
    SetLevel(3, 3);
    party->SetCharacterNameType({24, 0, 0}, false);
    roster->OpenPopup();
    // Cells are ordered by their place among their siblings, so a smaller number means further
    // forward.
    const auto position = [this](int32_t hero) { return roster->GetCharacterSelectIndex(hero)->transform().GetSiblingIndex(); };
    EXPECT_LT(position(24), position(1)) << "a party member before a non-member of higher level";
    EXPECT_LT(position(1), position(2));
    EXPECT_LT(position(2), position(3)) << "equal level and pool: by index";
    roster->SetOwnedOnly(true);
    roster->SortHeroes();
    EXPECT_TRUE(roster->IsCurrentlyEnabledCharacterIndex(2));
    SetCopies(4, 5);
    roster->SortHeroes();
    EXPECT_FALSE(roster->IsCurrentlyEnabledCharacterIndex(4)) << "owned-only hides heroes that only hold copies";
    roster->SetOwnedOnly(false);
    // Choosing an element drops All, so hero 2 is hidden although it is owned and the owned-only
    // filter is off.
    roster->SetElemFilter(1, true);  // Earth only
    roster->SortHeroes();
    EXPECT_TRUE(roster->IsCurrentlyEnabledCharacterIndex(1));
    EXPECT_FALSE(roster->IsCurrentlyEnabledCharacterIndex(2));
    EXPECT_TRUE(roster->filteredObj->activeSelf());
}

TEST_F(RosterTest, JoinModePlacesAHeroAndTheWingsStayWithTheSlots) {
    SetLevel(11, 1);
    SetLevel(12, 1);
    SetLevel(13, 1);
    party->SetCharacterNameType({24, 11, 12}, false);
    holdings->SetEquippedProperty(PropertyType::Wing, 7, 1, false, false);
    roster->OpenPopup();
    // Follower 11 of slot 1 moves onto slot 2: its wing goes with it, slot 1 is left empty.
    roster->ActivateIndex(11);
    roster->OnClickJoinCharacterButton();
    EXPECT_TRUE(roster->joinPartyDimmingObj->activeSelf());
    EXPECT_FALSE(roster->partyHeroIndices[1]->addButtonObj->activeSelf()) << "its own slot";
    // Hero 11 takes the place of hero 12, who leaves the party instead of being swapped into slot
    // 1.
    Tap(*roster->partyHeroIndices[2]->addButtonObj);
    EXPECT_EQ(*party->joinedCharacterNameTypes, (std::vector<int32_t>{24, 0, 11}));
    EXPECT_EQ(holdings->equippedWings, (std::vector<int32_t>{0, 0, 7}));
    EXPECT_FALSE(roster->joinPartyDimmingObj->activeSelf());
    // The slot-filling mode puts an owned hero into the empty slot.
    roster->OnClickHeroEquipAddButton(1);
    EXPECT_FALSE(roster->GetCharacterSelectIndex(11)->equipFromEquipAddButtonObj->activeSelf()) << "already in the party";
    roster->GetCharacterSelectIndex(13)->OnClickEquipFromEquipButton();
    EXPECT_EQ(*party->joinedCharacterNameTypes, (std::vector<int32_t>{24, 13, 11}));
    // Removing a follower leaves its slot without a wing; the leader cannot leave.
    roster->ActivateIndex(11);
    roster->OnClickRemoveHeroButton();
    EXPECT_EQ(*party->joinedCharacterNameTypes, (std::vector<int32_t>{24, 13, 0}));
    EXPECT_EQ(holdings->equippedWings[2], 0);
    roster->ActivateIndex(24);
    roster->OnClickRemoveHeroButton();
    EXPECT_EQ((*party->joinedCharacterNameTypes)[0], 24);
}

TEST_F(RosterTest, LevellingSpendsTheCopiesAndUploadsOnceAfterABurst) {
    SetLevel(30, 1);
    SetCopies(30, 30);
    roster->OpenPopup();
    roster->ActivateIndex(30);
    // The counters are cleared after the preparation so that only the button presses are counted.
    syncs = uploads = 0;
    roster->OnClickLevelUpButton();
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Hero, 30), 10);  // 1+1+2+2+3+3+4+4+10
    EXPECT_EQ(holdings->GetPropertyAmount(PropertyType::Hero, 30), 0);
    EXPECT_EQ(syncs, 1);
    // All 30 copies went into the nine steps, and the next step, from level 10, needs 5.
    EXPECT_EQ(roster->heroDetail->heroDetailAmountText->text, "0 / 5");
    EXPECT_FLOAT_EQ(roster->heroDetail->heroDetailTierProgressBarFillImage->transform().localScale.x, 0.0f);
    SetLevel(31, 59);
    SetCopies(31, 60);
    roster->ActivateIndex(31);
    runtime.RunSeconds(3.0);
    roster->OnClickLevelUpButton();
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Hero, 31), 60);
    EXPECT_EQ(roster->heroDetail->heroDetailAmountText->text, "MAX");
    EXPECT_FALSE(roster->heroDetail->levelUpButton->gameObject().activeSelf());
    // The second level-up comes 3 s after the first and restarts the wait. At 7 s the first would
    // have been due, but only 4 s have passed since the second; 1.2 s later its 5 s are over and a
    // single upload covers both.
    runtime.RunSeconds(4.0);
    EXPECT_EQ(uploads, 0) << "5 s after the last level-up, not the first";
    runtime.RunSeconds(1.2);
    EXPECT_EQ(uploads, 1);
}

TEST_F(RosterTest, MemoriesFeedUpTo920CopiesAndShadowHeroesEatDarkMemory) {
    SetLevel(30, 59);
    SetCopies(30, 0);
    holdings->EarnItem(ItemType::MemoryOfHero, 10);
    roster->ActivateIndex(30);
    // Ten presses spend only six memories. Level 59 stands for 860 copies and the last step needs
    // 60, so the presses after the sixth find the total full and take nothing.
    for (int i = 0; i < 10; ++i) roster->OnClickUseMemoryOfHero();
    EXPECT_EQ(holdings->GetItem(ItemType::MemoryOfHero), 4);  // 860 + 6 x 10 = 920
    EXPECT_EQ(heroes->GetHeroCurrentTotalExp(30), 920);
    EXPECT_FALSE(roster->heroDetail->heroDetailMemoryOfHeroCustomButton->interactable);
    SetLevel(2, 59);  // a shadow hero
    SetCopies(2, 59);  // one short of 920
    holdings->EarnItem(ItemType::DarkMemory, 1);
    roster->ActivateIndex(2);
    // Only one copy fits, yet the item is spent whole and the amount stops at 60. The ordinary
    // memories stay at 4, as a shadow hero does not use them.
    roster->OnClickUseMemoryOfHero();
    EXPECT_EQ(holdings->GetItem(ItemType::DarkMemory), 0);
    EXPECT_EQ(holdings->GetItem(ItemType::MemoryOfHero), 4);
    EXPECT_EQ(holdings->GetPropertyAmount(PropertyType::Hero, 2), 60);
}

TEST_F(RosterTest, UpgradeAllLevelsEveryHeroThatCanAndRefusesWhenNoneCan) {
    roster->OpenPopup();
    roster->OnClickUpgradeAllButton();
    EXPECT_EQ(roster->heroDetailHeroIdx, 0);
    SetLevel(40, 1);
    SetCopies(40, 2);
    SetLevel(41, 1);
    SetCopies(41, 1);
    // Works out again whether the button is shown, now that two heroes can rise.
    roster->UpdateUpgradeAllButtonStatus();
    EXPECT_TRUE(roster->isUpgradeAllButtonShown());
    uploads = 0;
    roster->OnClickUpgradeAllButton();
    // The first two steps cost one copy each, so two copies lift hero 40 from 1 to 3 and one copy
    // lifts hero 41 to 2.
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Hero, 40), 3);
    EXPECT_EQ(holdings->GetPropertyLevel(PropertyType::Hero, 41), 2);
    // One upload covers both heroes and is made without any time passing, unlike the delayed one
    // after a single hero's level-up.
    EXPECT_EQ(uploads, 1);
    EXPECT_FALSE(roster->isUpgradeAllButtonShown());
}

TEST_F(RosterTest, TheDetailInInformationModeShowsNoButtonsAndTheBackKeyClosesIt) {
    // Heroes end at 80, so the call is ignored and the detail stays closed.
    roster->DisplayHeroDetail(81, true);  // no such hero
    EXPECT_FALSE(roster->isHeroDetailShown());
    roster->DisplayHeroDetail(24, true);
    EXPECT_TRUE(roster->isHeroDetailShown());
    EXPECT_FALSE(roster->heroDetail->heroDetailButtonsWrapper->activeSelf());
    roster->OnPopUIStack();
    EXPECT_FALSE(roster->isHeroDetailShown());
    SetLevel(24, 1);
    roster->DisplayHeroDetail(24, false);
    EXPECT_TRUE(roster->heroDetail->heroDetailButtonsWrapper->activeSelf());
    EXPECT_TRUE(roster->heroDetail->leaderButtonObj->activeSelf());
    // Hero 24 leads the party, and a leader cannot be removed, so the button for it is hidden.
    EXPECT_FALSE(roster->heroDetail->removeHeroButton->gameObject().activeSelf());
    roster->Init();
    EXPECT_EQ(roster->currentFocusedIndex, 0);
}

}  // namespace
}  // namespace HeroesTest
