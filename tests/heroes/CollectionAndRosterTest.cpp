#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/CollectionPopup.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "support/DataEventRecorder.h"
#include "support/TestFolder.h"

namespace Kelvaran::Core {
namespace {

using C = CollectionType;

// Power x 0.01 per level, x 1.5 from level 5 and x 2 from level 8.
CollectionInfo Entry() {
    CollectionInfo info;
    info.maxLevel = 10;
    info.specBuffPerLevel = SpecBuff{BuffType::PlayerOnlyBuff, 2, 0, BigDecimal(0.01), SpecBuffCalcType::Add};
    info.specMultiplierList = {{5, 1.5f}, {8, 2.0f}};
    return info;
}

double RegisteredValue(const std::string& key) {
    const std::vector<SpecBuff>* buffs = KelvaranSpecManager::Instance().GetBuffs(key);
    return buffs && !buffs->empty() ? buffs->front().buffValue.ToDouble() : -1.0;
}

struct CollectionTest : ::testing::Test {
    Engine::Runtime runtime;
    CollectionPopup& book = runtime.activeScene().CreateGameObject("CollectionPopup").AddComponent<CollectionPopup>();
    TestSupport::DataEventRecorder recorder;
    bool upgradable = true;

    void SetUp() override {
        CORE_CONFIG::COLLECTION_TYPES = 5;
        CORE_CONFIG::COLLECTION_COUNT = {3, 2, 2, 1, 1};
        book.SetServices({.getCollectionInfo = [](C, int32_t) { return std::optional<CollectionInfo>(Entry()); },
                          .isCollectionUpgradable = [this](C) { return upgradable; }});
    }
    void TearDown() override { CORE_CONFIG::ResetFilledCounts(); }
};

TEST_F(CollectionTest, NewListsAndKindsOfProperties) {
    EXPECT_EQ(CollectionPopup::GetNewCollectionLevelList(),
              (std::vector<std::vector<int32_t>>{{0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(CollectionPopup::GetPropertyTypeByCollectionType(PropertyType::Armor), C::Equipment);
    EXPECT_EQ(CollectionPopup::GetPropertyTypeByCollectionType(PropertyType::ActiveSkill), C::Skill);
    EXPECT_EQ(CollectionPopup::GetPropertyTypeByCollectionType(PropertyType::Hero), C::Hero);
    EXPECT_EQ(CollectionPopup::GetCollectionSpecKey(C::Relic, 7), "COL_Relic_007");
}

TEST_F(CollectionTest, SavedLevelsAreFittedToTheBookAndTheirModifiersApplied) {
    // Hero list too long with a level past its maximum; Skill list short; the last three kinds missing.
    book.SetCollectionLevel({{0, 3, 12, 1, 9, 9}, {0, 2}}, true, true);
    EXPECT_EQ(book.collectionLevelList,
              (std::vector<std::vector<int32_t>>{{0, 3, 10, 1}, {0, 2, 0}, {0, 0, 0}, {0, 0}, {0, 0}}));
    EXPECT_NEAR(RegisteredValue("COL_Hero_001"), 0.03, 1e-9);
    EXPECT_NEAR(RegisteredValue("COL_Hero_002"), 0.2, 1e-9);  // level 10 at x 2
    EXPECT_NEAR(RegisteredValue("COL_Skill_002"), 0.0, 1e-9);
    EXPECT_NEAR(RegisteredValue("COL_Wing_001"), 0.0, 1e-9);
    EXPECT_EQ(RegisteredValue("COL_Hero_004"), -1.0);  // past the table: nothing registered
    EXPECT_EQ(recorder.Count(DataEventType::ModifyCollectionLevels), 1u);

    book.SetCollectionLevel(C::Wing, {0}, true, false);
    EXPECT_EQ(book.collectionLevelList[4], (std::vector<int32_t>{0, 0}));
    book.SetCollectionLevel(C::Skill, 2, 4, true, true);
    EXPECT_EQ(book.GetCollectionLevel(C::Skill, 2), 4);
    book.SetCollectionLevel(C::Skill, 3, 4, true, true);  // no such entry
    EXPECT_EQ(recorder.Count(DataEventType::ModifyCollectionLevels), 2u);
}

TEST(CollectionSpec, TheLastReachedMultiplierWins) {
    const CollectionInfo info = Entry();
    const std::vector<std::pair<int32_t, double>> cases = {{0, 0.0}, {1, 0.01}, {4, 0.04}, {5, 0.075}, {8, 0.16}};
    for (const auto& [level, value] : cases) {
        EXPECT_NEAR(CollectionPopup::GetCollectionSpec(info, level).buffValue.ToDouble(), value, 1e-7) << level;
    }
}

TEST_F(CollectionTest, TabBadgesAreCheckedForTheMarkedKindsOnly) {
    book.EnqueueNotiInspection(C::Relic);
    book.CheckNotiLevelChangedCollectionType();
    EXPECT_EQ(book.tabNotifications, (std::array<bool, 5>{false, false, false, true, false}));
    upgradable = false;
    book.CheckNotiLevelChangedCollectionType();  // the marks were cleared
    EXPECT_TRUE(book.tabNotifications[3]);
    book.UpdateTabNotification(C::Relic);
    EXPECT_FALSE(book.tabNotifications[3]);
    book.currentTab = C::Wing;
    book.Reset();
    EXPECT_EQ(book.currentTab, C::Hero);
}

TEST(CharacterSelectFilters, StoredPerAccountAndDamagedTextsReset) {
    Engine::Runtime runtime;
    TestSupport::TestFolder folder;
    Engine::SettingsStore store(folder.path);
    auto& roster = runtime.activeScene().CreateGameObject("Roster").AddComponent<CharacterSelectPopup>();
    roster.SetServices({.settingsStore = &store, .getAccountKey = [] { return std::string("ACC"); }});
    EXPECT_EQ(CharacterSelectPopup::GetElemFilterInitStr(), "10000000000");
    EXPECT_EQ(CharacterSelectPopup::GetClassFilterInitStr(), "100000000");
    roster.SetSortLevel(true);
    roster.SetOwnedOnly(true);
    roster.SetElemFilter("01100000000");
    EXPECT_EQ(store.GetInt("ACC_HeroFilterSortLevel", -1), 1);
    EXPECT_EQ(store.GetInt("ACC_HeroFilterOwnedOnly", -1), 1);
    EXPECT_EQ(store.GetString("ACC_HeroFilterElem"), "01100000000");
    EXPECT_TRUE(roster.IsElemFilterSelected(2));
    EXPECT_FALSE(roster.IsElemFilterSelected(11));
    for (const char* damaged : {"0110", "011000000001", "0120000000"}) {
        roster.SetClassFilter(damaged);
        EXPECT_EQ(roster.classFilter, "100000000") << damaged;
    }
    roster.DisplayHeroDetail(81, true);  // no such hero
    EXPECT_FALSE(roster.isHeroDetailShown);
    roster.DisplayHeroDetail(24, true);
    EXPECT_TRUE(roster.isHeroDetailShown);
    EXPECT_TRUE(roster.isHeroDetailFull);
    roster.Init();
    EXPECT_FALSE(roster.isHeroDetailShown);
    EXPECT_FALSE(roster.isOwnedOnly);
    EXPECT_EQ(roster.elemFilter, "10000000000");
}

}  // namespace
}  // namespace Kelvaran::Core
