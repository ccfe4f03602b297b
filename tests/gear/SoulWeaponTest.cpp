/*
 * Checks the soul weapon record, the manager that holds equipped and stored weapons, and the
 * selection popup. A weapon travels as slash-separated fields, and lists of weapons as
 * comma-separated texts in which an underscore marks an empty place. The record tests fix what
 * parsing refuses, what it repairs and what it derives; the manager and popup tests build on this
 * by loading whole texts and checking that a refused one changes nothing. Manager tests share one
 * instance, and a journal counts the events that the last argument of a setter asks for.
 */
#include <gtest/gtest.h>

#include "support/DataEventJournal.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponSelectionPopup.h"

using namespace Kelvaran::Core;

namespace {

TEST(SoulWeaponRecord, TextFormRoundTripsAndDerivedValuesMatchTheWorkedExample) {
    SoulWeapon weapon(17, 4, 25, 55, 3, 90, {{ItemOptionType::Warrior, 77}, {ItemOptionType::HealthMultiplier, 51}},
                      true);
    // The first six constructor values come first, then one type|value pair per option: Warrior is
    // written as 12 and HealthMultiplier as 20.
    EXPECT_EQ(weapon.GetFlattenedString(), "17/4/25/55/3/90/12|77/20|51");
    EXPECT_EQ(weapon.rarity, 1281);
    EXPECT_EQ(weapon.GetClassAttributeInt(), 12);
    EXPECT_EQ(weapon.GetElemAttributeInt(), 7);
    EXPECT_EQ(weapon.GetSoulWeaponID(), "SW_017");
    EXPECT_EQ(SoulWeapon::GetUpgradePrice(25, 4), 1731);
    EXPECT_EQ(weapon.GetDecompositionAmount(), 30382);

    std::optional<SoulWeapon> read = SoulWeapon::ParseFlattenedString(weapon.GetFlattenedString());
    // The text has no field for isNew, so the flag is cleared before the weapon is compared with
    // the one read back.
    weapon.isNew = false;
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, weapon);

    EXPECT_EQ(SoulWeapon{}.GetFlattenedString(), "_");
    SoulWeapon plain = SoulWeapon::ParseFlattenedString("5/1/1/0/0/0").value();
    // Rarity is not in the text either: reading works it out from the other fields.
    EXPECT_EQ(plain.rarity, 3);
    EXPECT_EQ(plain.GetFlattenedString(), "5/1/1/0/0/0");
}

TEST(SoulWeaponRecord, UnreadableOrOutOfRangeTextsAreRefused) {
    // Six fields are the minimum. The index must lie in 1 to 80 and the tier may not be 7; levels
    // 0 and 1001 and a stat of 100 are out of range. An option that is no number refuses the whole
    // weapon, whereas the option faults in the next test are repaired.
    for (const char* text : {"_", "", "5/1/1/0/0", "x/1/1/0/0/0", "81/1/1/0/0/0", "0/1/1/0/0/0", "5/7/1/0/0/0",
                             "5/1/0/0/0/0", "5/1/1001/0/0/0", "5/1/1/100/0/0", "20/3/7/10/10/10/a|5"}) {
        EXPECT_FALSE(SoulWeapon::ParseFlattenedString(text)) << text;
    }
}

TEST(SoulWeaponRecord, FaultyOptionFieldsAreRepairedToTheTiersCount) {
    Engine::Random::Seed(7);
    struct Case {
        const char* text;
        size_t options;
        ItemOptionType firstType;
    };
    // Tier 4 carries two options and tier 3 one. In each case the first type, 3 for Fire, survives
    // the repair, but its value is replaced: 40 would fail the check for 50 to 99 below, as would
    // 140.
    for (const Case& c : {Case{"20/4/1/0/0/0/3|40", 2, ItemOptionType::Fire},        // count mismatch
                          Case{"20/3/1/0/0/0/3|40|1", 1, ItemOptionType::Fire},      // odd pieces
                          Case{"20/3/1/0/0/0/3|40|1|2", 1, ItemOptionType::Fire},    // more than two
                          Case{"20/3/1/0/0/0/3|140", 1, ItemOptionType::Fire}}) {    // over the limit
        SoulWeapon weapon = SoulWeapon::ParseFlattenedString(c.text).value();
        ASSERT_EQ(weapon.itemOptions.size(), c.options) << c.text;
        EXPECT_EQ(weapon.itemOptions[0].first, c.firstType) << c.text;
        for (const auto& [type, value] : weapon.itemOptions) {
            EXPECT_GE(value, 50);
            EXPECT_LE(value, 99);
            EXPECT_NE(type, ItemOptionType::None);
        }
    }
    // A negative value is raised to 0 instead of being replaced by one from 50 to 99.
    EXPECT_EQ(SoulWeapon::ParseFlattenedString("20/3/1/0/0/0/3|-5")->itemOptions,
              (std::vector<ItemOption>{{ItemOptionType::Fire, 0}}));
    // Tier 2 carries no options, so the one given is dropped.
    EXPECT_TRUE(SoulWeapon::ParseFlattenedString("20/2/1/0/0/0/3|5")->itemOptions.empty());
    // No option field at all reads with none; the loaded-list repair then adds one.
    SoulWeapon bare = SoulWeapon::ParseFlattenedString("20/3/7/10/10/10").value();
    EXPECT_TRUE(bare.itemOptions.empty());
    // ClampingSelf also has to bring the rarity in line with the added option, which the last
    // check compares with a fresh calculation.
    bare.ClampingSelf();
    ASSERT_EQ(bare.itemOptions.size(), 1u);
    EXPECT_EQ(bare.rarity, SoulWeapon::GetRarity(3, 10, 10, 10, bare.itemOptions));
}

TEST(SoulWeaponRecord, RarityBandsEquipRuleAndPrices) {
    std::vector<ItemOption> best(4, {ItemOptionType::Fire, 99});
    EXPECT_EQ(SoulWeapon::GetRarity(6, 99, 99, 99, best), 2800);
    // Stats of 500 count as 99, so 2800 is reached but not passed.
    EXPECT_EQ(SoulWeapon::GetRarity(6, 500, 500, 500, best), 2800);
    EXPECT_EQ(SoulWeapon::GetRarity(0, 1, 1, 1, {}), 0);

    SoulWeapon knight5(75, 5, 1, 0, 0, 0, {}, false);
    // The second argument must match the weapon's class, here 18. Tier 5 accepts 1 as the first
    // argument, while tier 6 accepts 10 and refuses 9.
    EXPECT_TRUE(knight5.CanEquip(1, 18));
    EXPECT_FALSE(knight5.CanEquip(5, 17));
    SoulWeapon knight6(80, 6, 1, 0, 0, 0, {}, false);
    EXPECT_TRUE(knight6.CanEquip(10, 18));
    EXPECT_FALSE(knight6.CanEquip(9, 18));

    for (int32_t tier = 1; tier <= 6; ++tier) EXPECT_EQ(SoulWeapon::GetUpgradePrice(0, tier), 0);
    EXPECT_EQ(SoulWeapon::GetUpgradePrice(10, 1), 200);
    EXPECT_EQ(SoulWeapon::GetUpgradePrice(11, 1), 248);
    EXPECT_EQ(SoulWeapon::GetUpgradePrice(1, 6), 944);
    EXPECT_EQ(SoulWeapon::GetUpgradePrice(100, 6), 12432);
    // Far levels stay exact instead of saturating at the 32-bit limit.
    EXPECT_GT(SoulWeapon::GetUpgradePrice(1000, 6), int64_t{2147483647});
}

struct SoulWeaponManagerTest : ::testing::Test {
    Engine::Runtime runtime;
    SoulWeaponManager& manager = SoulWeaponManager::Instance();
    DataEventJournal journal;
};

TEST_F(SoulWeaponManagerTest, EquippedSlotsArePaddedTo81AndTheirTextRoundTrips) {
    EXPECT_EQ(manager.equippedSoulWeapons.size(), 81u);
    // The position in the text is the slot number: the underscore fills slot 0 and weapon 5 goes
    // to slot 1. The slots left over are filled with empty weapons up to 81.
    manager.SetEquippedSoulWeapons("_,5/1/1/0/0/0", true);
    EXPECT_EQ(manager.equippedSoulWeapons.size(), 81u);
    EXPECT_EQ(manager.GetEquippedSoulWeapon(1).idx, 5);
    EXPECT_EQ(journal.Count(DataEventType::ModifyEquippedSoulWeapons), 1u);
    const std::string text = manager.GetEquippedString();
    EXPECT_EQ(text.substr(0, 14), "_,5/1/1/0/0/0,");
    manager.SetEquippedSoulWeapons(text, false);
    EXPECT_EQ(manager.GetEquippedString(), text);
    // Slot 0 cannot be set and 81 is past the end. Both calls return false and raise no event, so
    // the journal stays at 1.
    EXPECT_FALSE(manager.SetEquippedSoulWeapon(0, SoulWeapon(1, 1, 1, 0, 0, 0, {}, false), true));
    EXPECT_FALSE(manager.SetEquippedSoulWeapon(81, SoulWeapon(1, 1, 1, 0, 0, 0, {}, false), true));
    EXPECT_EQ(journal.events.size(), 1u);
}

TEST_F(SoulWeaponManagerTest, InventoryTextForms) {
    manager.SetInventorySoulWeapons(std::string_view("5/1/1/0/0/0"), true);
    EXPECT_EQ(manager.inventorySoulWeapons.size(), 1u);
    manager.SetInventorySoulWeapons(std::string_view("5/1/1/0/0/0,7/2/3/1/1/1"), true);
    EXPECT_EQ(manager.inventorySoulWeapons.size(), 2u);
    EXPECT_EQ(manager.GetInventoryString(), "5/1/1/0/0/0,7/2/3/1/1/1");
    manager.SetInventorySoulWeapons(std::string_view(""), true);
    EXPECT_TRUE(manager.inventorySoulWeapons.empty());
    EXPECT_EQ(manager.GetInventoryString(), "");
    EXPECT_EQ(journal.Count(DataEventType::ModifyInventorySoulWeapons), 3u);
}

// The backend's texts are taken as read: a tier-3 weapon without options keeps none there, while the
// same weapon loaded as a list from the local file is repaired with one.
TEST_F(SoulWeaponManagerTest, TheBackendTextsAreTakenUnrepairedAndTheSavedListsRepaired) {
    const std::string bare = "20/3/7/10/10/10";
    ASSERT_TRUE(manager.SetInventorySoulWeapons(std::string_view(bare), false));
    EXPECT_EQ(manager.GetInventoryString(), bare);
    // The string_view picks the text overload over the list one. It points into a temporary string
    // that lives only until this statement ends, so the view must not be stored for later use.
    ASSERT_TRUE(manager.SetEquippedSoulWeapons(std::string_view("_," + bare), false));
    EXPECT_TRUE(manager.GetEquippedSoulWeapon(1).itemOptions.empty());

    const SoulWeapon read = SoulWeapon::ParseFlattenedString(bare).value();
    manager.SetInventorySoulWeapons(std::vector<SoulWeapon>{read}, false);
    EXPECT_EQ(manager.inventorySoulWeapons.at(0).itemOptions.size(), 1u);
    manager.SetEquippedSoulWeapons(std::vector<SoulWeapon>{SoulWeapon{}, read}, false);
    EXPECT_EQ(manager.GetEquippedSoulWeapon(1).itemOptions.size(), 1u);
}

// A column whose text holds a weapon out of range (a level 0, a tier 9) or unreadable is refused as
// a whole: the weapons held stay, rather than become empty weapons the next save would write.
TEST_F(SoulWeaponManagerTest, ATextWithARefusedWeaponKeepsWhatIsHeld) {
    manager.SetInventorySoulWeapons(std::string_view("5/1/1/0/0/0,7/2/3/1/1/1"), false);
    manager.SetEquippedSoulWeapons("_,5/1/1/0/0/0", false);
    const std::string inventory = manager.GetInventoryString();
    const std::string equipped = manager.GetEquippedString();
    // The bad weapon comes first, alone or last, and a readable neighbour is not taken over in any
    // of these cases.
    for (const char* text : {"5/1/0/0/0/0,7/2/3/1/1/1", "9/9/1/0/0/0", "5/1/1/0/0/0,x"}) {
        EXPECT_FALSE(manager.SetInventorySoulWeapons(std::string_view(text), true)) << text;
        EXPECT_EQ(manager.GetInventoryString(), inventory) << text;
        EXPECT_FALSE(manager.SetEquippedSoulWeapons(std::string_view(text), true)) << text;
        EXPECT_EQ(manager.GetEquippedString(), equipped) << text;
    }
    EXPECT_TRUE(journal.events.empty());
}

TEST_F(SoulWeaponManagerTest, RerollsResetAndNeverGoBelowZero) {
    manager.ResetSoulWeaponRerollCount();
    manager.ResetSoulWeaponAdRerollCount();
    EXPECT_EQ(manager.soulWeaponRerollCount, 3);
    EXPECT_EQ(manager.soulWeaponAdRerollCount, 2);
    EXPECT_TRUE(manager.UseSoulWeaponAdRerollCount());
    EXPECT_TRUE(manager.UseSoulWeaponAdRerollCount());
    EXPECT_FALSE(manager.UseSoulWeaponAdRerollCount());
    EXPECT_EQ(manager.soulWeaponAdRerollCount, 0);
    // One event comes from the reset and two from the successful uses; the refused third use adds
    // none.
    EXPECT_EQ(journal.Count(DataEventType::ModifySoulWeaponAdRerollCount), 3u);
    manager.SetSoulWeaponSummonCount(12, false);
    EXPECT_EQ(journal.Count(DataEventType::ModifySoulWeaponSummonCount), 0u);

    EXPECT_EQ(SoulWeaponManager::GetSoulFireText(0), std::nullopt);
    EXPECT_EQ(SoulWeaponManager::GetSoulFireText(999), "999");
    EXPECT_EQ(SoulWeaponManager::GetSoulFireText(1000), "999+");
}

TEST_F(SoulWeaponManagerTest, SelectionsKeepTheirTextForm) {
    Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "PopupCanvas", {1080, 1920});
    auto& popup = SoulWeaponSelectionPopup::Build(canvas.transform());
    EXPECT_EQ(popup.GetCurrentSelectionsString(), "_,_,_");
    popup.SetCurrentSelections(std::string_view("_,5/1/1/0/0/0,_"), true);
    EXPECT_EQ(popup.currentSoulWeaponSelections[1].idx, 5);
    EXPECT_EQ(popup.GetCurrentSelectionsString(), "_,5/1/1/0/0/0,_");
    EXPECT_EQ(journal.Count(DataEventType::ModifyCurrentSelectionsSoulWeapons), 1u);
    // The third weapon has a stat of 100, above the limit of 99, so the readable second one is not
    // applied either.
    EXPECT_FALSE(popup.SetCurrentSelections(std::string_view("_,5/1/1/0/0/0,5/1/1/0/100/0"), true));
    EXPECT_EQ(popup.GetCurrentSelectionsString(), "_,5/1/1/0/0/0,_");
}

}  // namespace
