// The asset registry over small tables: loading order and failure, lookups and formulas at their
// boundaries, the chart setters.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/PlayerOnlyBuff.h"
#include "tests/data/DataFixture.h"

using namespace Kelvaran::Core;
using namespace DataTest;

namespace {

// The literal goes to BigDecimal as text, not as a double, so an expected value such as 0.1 is the
// decimal that is written.
BigDecimal D(const char* text) { return BigDecimal(std::string_view(text)); }

// Equality is by value through Compare. Two decimals with different digit counts, such as 1.50 and
// 1.5, still count as the same.
bool Same(const BigDecimal& a, const BigDecimal& b) { return BigDecimal::Compare(a, b) == 0; }

// Fixture that writes a small set of tables and then creates the manager. Only the enemy lists
// load with the manager; each test runs the other loading steps it needs, through Load or by
// calling them directly. A test may also overwrite a table and run its step again to see the
// error.
class AssetManagerTest : public ::testing::Test {
protected:
    // The tables have to be written before the component is added at the end, because adding it
    // already reads the enemy lists. A fatal assertion in here keeps the test body from running.
    void SetUp() override {
        resources.Table("KelvaranEnemyHealth_DB", json::array({{{"VALUE", "100"}}, {{"VALUE", "1.5a"}}}));
        // Three rows become levels 1 to 3, since the loaded list puts a "0" in front as level 0.
        // The rows cover a plain number, a letter suffix and a negative value.
        resources.Table("KelvaranEnemyPower_DB",
                        json::array({{{"VALUE", "7"}}, {{"VALUE", "1.5a"}}, {{"VALUE", "-2"}}}));
        resources.Table("KelvaranEnemyGold_DB", json::array({{{"VALUE", "3"}}}));

        json characters = HeroRows();
        // Hero 5 alone carries Ice/Knight and group 3, so tests can tell it from its neighbours.
        // Hero 6 is put in group 0, which leaves it out of the groups that can be looked up.
        characters[5]["ATTRIBUTES"] = "Ice/Knight";
        characters[5]["GROUP"] = "3";
        characters[6]["GROUP"] = "0";
        // The enemy and boss rows follow the 81 heroes in the same table. The loader has to tell
        // them apart by their ID prefix.
        characters.push_back(CharacterRow("ENORM_0"));
        characters.push_back(CharacterRow("ENORM_1"));
        characters.push_back(CharacterRow("EBOSS_0"));
        resources.Table("KelvaranCharacterStat_DB", characters);

        json specs = json::array();
        // The numbers differ for each item so that a result shows which row it came from: weapon i
        // gives 2i power and armour i gives 10i health. Relics and wings have one constant
        // multiplier each, and tests of their holding effects expect the weapon's or armour's
        // number as well.
        for (int i = 1; i <= 3; ++i) {
            specs.push_back(
                {{"PROPERTY_ID", fmt::format("EW_{:03}", i)},
                 {"SPECS",
                  fmt::format("PlayerOnlyBuff/Power/0/{}/Add,CharacterStat/CriticalChance/0/0.01/Add", i * 2)}});
            specs.push_back({{"PROPERTY_ID", fmt::format("EA_{:03}", i)},
                             {"SPECS", fmt::format("PlayerOnlyBuff/Health/0/{}/Add", i * 10)}});
            specs.push_back({{"PROPERTY_ID", fmt::format("RL_{:03}", i)},
                             {"SPECS", "PlayerOnlyBuff/PowerMultiplier/0/0.05/Multiply"}});
            specs.push_back({{"PROPERTY_ID", fmt::format("WG_{:03}", i)},
                             {"SPECS", "PlayerOnlyBuff/HealthMultiplier/0/0.04/Multiply"}});
        }
        resources.Table("KelvaranPropertySpec_DB", specs);

        // Three skills, of which the idle table names two: SB_001 points at skill 2 and SA_001 at
        // skill 1. Skill 0 has no idle row and so shows what stays empty.
        resources.Table("KelvaranSkill_DB", json::array({SkillRow(0), SkillRow(1), SkillRow(2)}));
        resources.Table(
            "KelvaranIdleSkill_DB",
            json::array(
                {{{"SKILL_ID", "SB_001"}, {"SKILL_TIER", "2"}, {"SKILL_INDEX", "2"}, {"ATTRIBUTES", "Water/Sage"}},
                 {{"SKILL_ID", "SA_001"}, {"SKILL_TIER", "1"}, {"SKILL_INDEX", "1"}, {"ATTRIBUTES", "Wind/Hunter"}}}));
        // ENORM_001 is written before ENORM_000 on purpose of the lookup: the index must follow
        // the number in the name, not the order of writing.
        for (const char* name :
             {"CHAMP_Main", "ENORM_001", "ENORM_000", "EBOSS_000", "PROJE_000", "EXPLO_000", "WING_Main"}) {
            resources.Asset("Animators", name, AnimatorDocument(name));
        }
        // Only runes 1 and 7 have a sprite here (Runes_6 and Runes_12). Other rune names can be
        // computed but not found.
        resources.Asset("Sprites", "Icons", {{"folder", "Icons"}, {"sprites", {"Runes_6", "Runes_12", "GEM"}}});
        resources.Table("KelvaranProjectile_DB", json::array({ProjectileRow()}));
        resources.Write(
            "Kelvaran/Databases/KelvaranExplosion_DB.json",
            R"([{"ID": "0", "IS_FREEZE_ROTATION_Z": "1", "DIAGONAL_ANGLE": "45", "EXPLOSION_LAYER_TYPE": "2", "EXPLOSION_SFX_ID": "4"}])");
        // PRD_001 grants the package PKG_009, and PKG_009 lists its rewards in PACKAGE_CONTENTS. A
        // search for PremiumPassPlus therefore has to look into the contents and not just at the
        // reward column.
        json products =
            json::array({ProductRow("kelvaran.pack.adfree", "Etc/1/RemoveAd"),
                         ProductRow("PRD_001", "Package/1/PKG_009"), ProductRow("PKG_009", "Package/1/PKG_009")});
        products[2]["PACKAGE_CONTENTS"] = "Etc/1/PremiumPassPlus,Diamond/500";
        resources.Table("KelvaranProducts_DB", products);

        // Creating the component runs its first load. The result is kept as InitializationError,
        // which has to be empty before a test can use the manager.
        assets = &runtime.activeScene().CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();
        ASSERT_FALSE(assets->InitializationError()) << assets->InitializationError()->Message();
    }

    // Runs one loading step, given as a member pointer, and fails the test with the table's
    // message. The assertion returns from this helper only, so the test body goes on after a
    // failed load.
    void Load(std::optional<TableError> (KelvaranAssetManager::*step)()) {
        const auto error = (assets->*step)();
        ASSERT_FALSE(error) << error->Message();
    }

    // Members are destroyed in reverse order, so the runtime with its scene and manager goes
    // before the resources it was loaded from. Keep this order.
    TempResources resources;
    Engine::Runtime runtime;
    // Points at a component added to the scene's object; the fixture never deletes it.
    KelvaranAssetManager* assets = nullptr;
};

}  // namespace

// Shows that the load stops at the first failing step, keeps what earlier steps read, and can be
// called again once the table is there.
TEST_F(AssetManagerTest, TheMainSceneLoadStopsAtTheFirstBrokenTable) {
    EXPECT_EQ(&KelvaranAssetManager::Instance(), assets);
    // SetUp writes no forbidden words, so the first call ends at that table. The second call gets
    // past it and ends at the sprite libraries.
    auto error = assets->InitializeOnMainScene();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->table, "ForbiddenWords");
    resources.Write("Kelvaran/Databases/ForbiddenWords.txt", "admin\n");
    error = assets->InitializeOnMainScene();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->table, "Kelvaran/Assets/SpriteLibraries") << error->Message();  // steps 1 to 3 loaded
    // A partial load doesn't count as loaded, yet the heroes and the word list of the finished
    // steps can already be read.
    EXPECT_FALSE(assets->IsMainSceneLoaded());
    EXPECT_EQ(assets->GetChampCount(), 81);
    EXPECT_EQ(assets->forbiddenWordList(), std::vector<std::string>{"admin"});
}

TEST_F(AssetManagerTest, CreationLoadsTheEnemyListsAndChartsReplaceThemOnlyWithNumbers) {
    // The leading "0" is not in the table. It makes the level the list index: level 1 is "100" and
    // level 2 is "1.5a".
    EXPECT_EQ(assets->enemyHealthList(), (std::vector<std::string>{"0", "100", "1.5a"}));
    EXPECT_TRUE(Same(assets->GetEnemyPower(2, false), D("1500")));
    // The suffix a stands for thousands, so 1.5a is 1500. With true as second argument the power
    // is 13 times as large: 1500 x 13 = 19500, and for level 3, -2 x 13 = -26.
    EXPECT_TRUE(Same(assets->GetEnemyPower(2, true), D("19500")));
    EXPECT_TRUE(Same(assets->GetEnemyPower(3, true), D("-26")));
    EXPECT_TRUE(Same(assets->GetEnemyPower(0, true), D("0")));
    // Past the end of the table: the last level's power.
    EXPECT_TRUE(Same(assets->GetEnemyPower(4, false), assets->GetEnemyPower(3, false)));

    // One entry that isn't a number refuses the whole list. The old list stays as it was, with its
    // four entries: the leading "0" and three rows.
    EXPECT_FALSE(assets->SetEnemyPowerList({"0", "12a", "lots"}));
    EXPECT_EQ(assets->enemyPowerList().size(), 4u);
    EXPECT_FALSE(assets->SetEnemyGoldList({}));
    // An accepted list replaces the old one as it stands, with no extra "0" put in front, so the
    // caller supplies level 0. The suffix b stands for millions: 2b is 2000000.
    EXPECT_TRUE(assets->SetEnemyPowerList({"0", "2b"}));
    EXPECT_TRUE(Same(assets->GetEnemyPower(1, false), D("2000000")));
}

TEST_F(AssetManagerTest, CharacterRowsSplitIntoHeroesEnemiesBossesAndPools) {
    Load(&KelvaranAssetManager::SetCharacterBasicStats);
    EXPECT_EQ(assets->GetChampCount(), 81);
    EXPECT_EQ(assets->GetEnemyNormCount(), 2);
    EXPECT_EQ(assets->GetEnemyBossCount(), 1);
    // The pool number is the hero's GROUP, and the lookup by group gives the hero indices back.
    // Group 0 gives an empty list although hero 6 has that number.
    EXPECT_EQ(assets->GetHeroPoolNumber(5), 3);
    EXPECT_EQ(assets->GetHeroIndicesByGroup(3), std::vector<int32_t>{5});
    EXPECT_EQ(assets->GetHeroIndicesByGroup(1).size(), 79u);  // heroes 0 to 80 but 5 and 6
    EXPECT_TRUE(assets->GetHeroIndicesByGroup(0).empty());
    EXPECT_TRUE(assets->IsShadowHero(2));
    EXPECT_TRUE(assets->IsShadowHero(80));
    EXPECT_FALSE(assets->IsShadowHero(24));
    // Row 81 exists in the table but is an enemy. Hero lookups end at index 80 and throw beyond it
    // instead of reading on into the enemy rows.
    EXPECT_THROW(assets->IsShadowHero(81), std::out_of_range);
    EXPECT_THROW(assets->GetChampBasicStat(81), std::out_of_range);

    // A hero's index is its row, so the IDs must come in order. With rows 3 and 4 swapped, the
    // error names the first row out of place, counted from 0.
    json shuffled = HeroRows();
    std::swap(shuffled[3], shuffled[4]);
    resources.Table("KelvaranCharacterStat_DB", shuffled);
    const auto error = assets->SetCharacterBasicStats();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->row, 3);
    EXPECT_EQ(error->column, "ID");
}

TEST_F(AssetManagerTest, AnimatorsGoByPrefixAndNumber) {
    Load(&KelvaranAssetManager::SetCharacterAnimatorControllers);
    // Players share one controller, so the index is ignored, even -1. Enemies use theirs, and
    // enemy 2 below throws because only 000 and 001 exist.
    for (int32_t idx : {0, 5, -1})
        EXPECT_EQ(assets->GetAnimatorController(CharacterType::Player, idx).name, "CHAMP_Main");
    EXPECT_EQ(assets->GetAnimatorController(CharacterType::Enemy, 1).name, "ENORM_001");
    EXPECT_EQ(assets->GetAnimatorController(CharacterType::EnemyBoss, 0).name, "EBOSS_000");
    // A type that is neither player nor normal enemy, here Default, falls to the boss controllers.
    EXPECT_EQ(assets->GetAnimatorController(CharacterType::Default, 0).name, "EBOSS_000");
    EXPECT_THROW(assets->GetAnimatorController(CharacterType::Enemy, 2), std::out_of_range);
    const AnimatorControllerAsset& wing = assets->GetAnimatorController("WING_Main");
    ASSERT_NE(wing.FindState("Idle"), nullptr);
    EXPECT_FLOAT_EQ(wing.FindState("Idle")->length, 0.8f);
    EXPECT_FLOAT_EQ(wing.FindState("Idle")->events.at(0).time, 0.2f);
    EXPECT_EQ(wing.FindState("Idle")->events.at(0).intArg, 3);
    EXPECT_EQ(assets->projectileAnimatorControllers().size(), 1u);

    // The numbers of a prefix must run without a gap, since the index is taken from them. 003
    // without 002 is an error that names the asset.
    resources.Asset("Animators", "ENORM_003", AnimatorDocument("ENORM_003"));  // a gap after 001
    const auto error = assets->SetCharacterAnimatorControllers();
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find("ENORM_003"), std::string::npos) << error->Message();
}

TEST_F(AssetManagerTest, HeroesGetTheirAttributeSpecsAfterTheTableKinds) {
    // The stats come first because the hero specs are built from the attributes in the character
    // rows, not from the spec table.
    Load(&KelvaranAssetManager::SetCharacterBasicStats);
    Load(&KelvaranAssetManager::SetPropertySpecList);
    const auto hero = assets->GetPropertySpecs(PropertyType::Hero, 5);
    // One spec per attribute, in the order of the cell: Ice/Knight gives Ice and then Knight, each
    // with a multiplier of 0.2.
    ASSERT_EQ(hero.size(), 2u);
    EXPECT_EQ(hero[0], (SpecBuff{BuffType::SynergyAttribute, static_cast<int32_t>(SynergyAttribute::Ice), 0, D("0.2"),
                                 SpecBuffCalcType::Multiply}));
    EXPECT_EQ(hero[1].enumIdx, static_cast<int32_t>(SynergyAttribute::Knight));
    EXPECT_NO_THROW(assets->GetPropertySpecs(PropertyType::Hero, 80));
    EXPECT_THROW(assets->GetPropertySpecs(PropertyType::Hero, 81), std::out_of_range);
    // A kind without specs of its own throws here, while weapon 0 gives an empty list because
    // table IDs start at 001. The level-based lookup further down returns an empty list for the
    // same skill kind instead.
    EXPECT_THROW(assets->GetPropertySpecs(PropertyType::BasicSkill, 1), std::out_of_range);
    EXPECT_TRUE(assets->GetPropertySpecs(PropertyType::Weapon, 0).empty());

    // Equipped: weapons and armour grow by (level - 1 + 100); heroes carry their attribute power.
    EXPECT_TRUE(Same(assets->GetPropertyEquipSpecsWithLevel(PropertyType::Weapon, 2, 1)[0].buffValue, D("400")));
    // Armour 1 has 10, so level 5 gives 10 x (5 - 1 + 100) = 1040. The relic on the next line
    // keeps its 0.05 at level 9, since relics don't grow when equipped.
    EXPECT_TRUE(Same(assets->GetPropertyEquipSpecsWithLevel(PropertyType::Armor, 1, 5)[0].buffValue, D("1040")));
    EXPECT_TRUE(Same(assets->GetPropertyEquipSpecsWithLevel(PropertyType::Relic, 1, 9)[0].buffValue, D("0.05")));
    EXPECT_TRUE(Same(assets->GetPropertyEquipSpecsWithLevel(PropertyType::Hero, 5, 0)[1].buffValue, D("0.2")));
    // Hero power does grow: 0.2 at level 0 has become 0.29 at level 10.
    EXPECT_TRUE(Same(assets->GetPropertyEquipSpecsWithLevel(PropertyType::Hero, 5, 10)[0].buffValue, D("0.29")));
    EXPECT_TRUE(assets->GetPropertyEquipSpecsWithLevel(PropertyType::BasicSkill, 1, 10).empty());

    resources.Table("KelvaranPropertySpec_DB",
                    json::array({{{"PROPERTY_ID", "HR_001"}, {"SPECS", "PlayerOnlyBuff/Power/0/1/Add"}}}));
    // A step returns an error or nothing, so true means that the table was refused.
    EXPECT_TRUE(assets->SetPropertySpecList());  // hero rows in the table would move every hero
}

TEST_F(AssetManagerTest, HoldingEffectsAtTheirLevels) {
    Load(&KelvaranAssetManager::SetCharacterBasicStats);
    Load(&KelvaranAssetManager::SetPropertySpecList);
    // Values: weapon i first spec 2i, armour i 10i.
    EXPECT_TRUE(Same(assets->GetPropertyPassiveSpecValue(PropertyType::Armor, 1, 1), D("100")));
    // Wings take the armour's number and relics the weapon's. Their factor is 50 at level 1 and 51
    // at level 3, against 10 at level 1 for weapons and armour and 11 at level 11 for skills.
    EXPECT_TRUE(Same(assets->GetPropertyPassiveSpecValue(PropertyType::Wing, 2, 3), D("1020")));       // 20 x 51
    EXPECT_TRUE(Same(assets->GetPropertyPassiveSpecValue(PropertyType::Relic, 1, 1), D("100")));       // 2 x 50
    EXPECT_TRUE(Same(assets->GetPropertyPassiveSpecValue(PropertyType::BasicSkill, 3, 11), D("66")));  // 6 x 11
    // Level 0 gives the value that changes nothing: 0 for kinds that are added up, 1 for heroes,
    // whose values are multiplied together.
    EXPECT_TRUE(Same(assets->GetPropertyPassiveSpecValue(PropertyType::Weapon, 1, 0), D("0")));
    EXPECT_TRUE(Same(assets->GetPropertyPassiveSpecValue(PropertyType::Hero, 1, 0), D("1")));
    EXPECT_TRUE(Same(assets->GetPropertyPassiveSpecValue(PropertyType::Hero, 1, 1, 0), D("1.1")));
    EXPECT_TRUE(Same(assets->GetPropertyPassiveSpecValue(PropertyType::Hero, 1, 11, 2), D("1.452")));  // 1.2 x 1.21

    // An item at level 0 has no holding effect. With true as last argument it is shown as if at
    // level 1: 2 x 10 = 20 and 0.01 x 10 = 0.1.
    EXPECT_TRUE(assets->GetPropertyPassiveSpecsWithLevel(PropertyType::Weapon, 1, 0, false).empty());
    const auto viewed = assets->GetPropertyPassiveSpecsWithLevel(PropertyType::Weapon, 1, 0, true);
    ASSERT_EQ(viewed.size(), 2u);
    EXPECT_TRUE(Same(viewed[0].buffValue, D("20")));
    EXPECT_TRUE(Same(viewed[1].buffValue, D("0.1")));
    // The relic's own multiplier comes first and isn't scaled by level; the effect borrowed from
    // the weapon of the same number comes second.
    const auto relic = assets->GetPropertyPassiveSpecsWithLevel(PropertyType::Relic, 2, 3, false);
    ASSERT_EQ(relic.size(), 2u);
    EXPECT_TRUE(Same(relic[0].buffValue, D("0.05")));
    EXPECT_TRUE(Same(relic[1].buffValue, D("204")));  // weapon 2's 4 x 51
    EXPECT_EQ(relic[1].enumIdx, static_cast<int32_t>(PlayerOnlyBuff::Power));
    const auto wing = assets->GetPropertyPassiveSpecsWithLevel(PropertyType::Wing, 1, 1, false);
    EXPECT_TRUE(Same(wing.at(1).buffValue, D("500")));
    EXPECT_TRUE(
        Same(assets->GetPropertyPassiveSpecsWithLevel(PropertyType::ActiveSkill, 2, 2, false)[0].buffValue, D("40.4")));
    // Heroes give no list per item. Their holding effect appears only in the totals below.
    EXPECT_TRUE(assets->GetPropertyPassiveSpecsWithLevel(PropertyType::Hero, 1, 5, false).empty());

    // The position in the list is the item number, and items at level 0 add nothing. Weapon 1
    // gives 2 x 10 = 20 and weapon 3 at level 2 gives 6 x 10.1 = 60.6.
    const std::vector<int32_t> weaponLevels = {0, 1, 0, 2};
    EXPECT_TRUE(Same(assets->GetTotalPropertyPassiveSpecValue(PropertyType::Weapon, weaponLevels),
                     D("80.6")));  // 20 + 6 x 10.1
    const auto weaponTotal = assets->GetTotalPropertyPassiveSpecList(PropertyType::Weapon, weaponLevels);
    EXPECT_EQ(weaponTotal.at(0).enumIdx, static_cast<int32_t>(PlayerOnlyBuff::Power));
    EXPECT_TRUE(Same(weaponTotal.at(0).buffValue, D("80.6")));
    // In the total the borrowed weapon stat is entry 0, while in the list for a single relic it is
    // entry 1. Relic 1 at level 1 gives 2 x 50 = 100.
    const auto relicTotal = assets->GetTotalPropertyPassiveSpecList(PropertyType::Relic, std::vector<int32_t>{0, 1});
    EXPECT_EQ(relicTotal.at(0).enumIdx, static_cast<int32_t>(PlayerOnlyBuff::Power));  // the weapon row's stat
    EXPECT_TRUE(Same(relicTotal.at(0).buffValue, D("100")));

    const std::vector<int32_t> heroLevels = {0, 1, 0, 11};
    // The callback is asked with level - 1: hero 3 is at level 11 and gets its tier 2 only for 10.
    // Passing 11 would give tier 0 and a smaller total.
    const auto tiers = [](int32_t hero, int32_t level) { return hero == 3 && level == 10 ? 2 : 0; };
    EXPECT_TRUE(Same(assets->GetTotalPropertyPassiveSpecValue(PropertyType::Hero, heroLevels, tiers),
                     D("0.5972")));  // 1.1 x 1.452 - 1
    const auto heroTotal = assets->GetTotalPropertyPassiveSpecList(PropertyType::Hero, heroLevels, tiers);
    // The hero values are multiplied and the 1 is taken off at the end, so the result is a single
    // multiplier buff: 1.1 x 1.452 = 1.5972, less 1.
    EXPECT_EQ(heroTotal.at(0),
              (SpecBuff{BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier), -1,
                        D("0.5972"), SpecBuffCalcType::Multiply}));
    // With no hero owned the product stays 1, and 1 - 1 gives 0, not 1.
    EXPECT_TRUE(Same(assets->GetTotalPropertyPassiveSpecValue(PropertyType::Hero, std::vector<int32_t>{0}), D("0")));
}

TEST_F(AssetManagerTest, SkillsTakeTheirIdleSkillsAttributesAndHandOutCopies) {
    // The skills must be loaded before the idle skills, whose rows write their attributes into the
    // skills they point at.
    Load(&KelvaranAssetManager::SetKelvaranSkills);
    Load(&KelvaranAssetManager::SetKelvaranIdleSkills);
    EXPECT_EQ(assets->GetKelvaranSkillsTotalCnt(), 3);
    // SKILL_INDEX makes the link, so basic skill 1 is skill 2, although its own number is 1.
    EXPECT_EQ(assets->GetMappedSkillIndex(SkillType::BasicSkill, 1), 2);
    EXPECT_EQ(assets->GetMappedSkillIndex(SkillType::ActiveSkill, 0), 0);
    EXPECT_EQ(assets->GetBasicSkillInfo(1).tier, 2);
    EXPECT_EQ(assets->GetCastingSkillInfo(1).attributes,
              (std::vector<SynergyAttribute>{SynergyAttribute::Wind, SynergyAttribute::Hunter}));
    EXPECT_EQ(assets->GetSkill(2).attributes,
              (std::vector<SynergyAttribute>{SynergyAttribute::Water, SynergyAttribute::Sage}));
    EXPECT_TRUE(assets->GetSkill(0).attributes.empty());

    // GetSkill returns by value. Clearing the copy's attributes and changing its power leaves the
    // stored skill alone.
    KelvaranSkill copy = assets->GetSkill(1);
    copy.attributes.clear();
    copy.power = 99.0;
    EXPECT_EQ(assets->GetSkill(1).attributes.size(), 2u);
    EXPECT_DOUBLE_EQ(assets->GetSkill(1).power, 1.0);
    EXPECT_THROW(assets->GetSkill(3), std::out_of_range);
    // The single SB row has number 1, so 2 is past the end even though skill 2 exists.
    EXPECT_THROW(assets->GetBasicSkillInfo(2), std::out_of_range);
}

TEST_F(AssetManagerTest, ProjectilesAndExplosionsAreSharedAndNegativeExplosionsAreNone) {
    Load(&KelvaranAssetManager::SetProjectileInfos);
    Load(&KelvaranAssetManager::SetExplosionInfos);
    // This compares pointers: both calls hand out the same object, unlike the copies that GetSkill
    // returns.
    EXPECT_EQ(assets->GetProjectileInfo(0), assets->GetProjectileInfo(0));
    // A negative index means no explosion and gives null, so callers must check for it. An index
    // past the table is an error and throws.
    EXPECT_EQ(assets->GetExplosionInfo(-1), nullptr);
    ASSERT_NE(assets->GetExplosionInfo(0), nullptr);
    EXPECT_EQ(assets->GetExplosionInfo(0)->explosionLayerType, 2);
    EXPECT_FLOAT_EQ(assets->GetExplosionInfo(0)->diagonalAngle, 45.0f);
    EXPECT_THROW(assets->GetExplosionInfo(1), std::out_of_range);
}

TEST_F(AssetManagerTest, EtcRewardsAreNamedByTheProductThatGrantsThem) {
    Load(&KelvaranAssetManager::SetProductDB);
    EXPECT_EQ(assets->FindProductIdOfEtcReward("RemoveAd"), "kelvaran.pack.adfree");
    // PRD_001 comes earlier and grants PKG_009, but the answer is the package whose contents hold
    // the reward.
    EXPECT_EQ(assets->FindProductIdOfEtcReward("PremiumPassPlus"), "PKG_009");
    EXPECT_EQ(assets->FindProductIdOfEtcReward("Booster"), std::nullopt);
    // FindProduct answers an unknown ID with null, GetProduct throws for it.
    EXPECT_EQ(assets->FindProduct("PRD_009"), nullptr);
    EXPECT_THROW(assets->GetProduct("PRD_009"), std::out_of_range);

    Product changed = assets->GetProduct("PRD_001");
    changed.price = 9;
    EXPECT_EQ(assets->GetProduct("PRD_001").price, 500);  // a copy
    // A changed copy takes effect only when it is put back through SetProduct.
    assets->SetProduct("PRD_001", changed);
    EXPECT_EQ(assets->GetProduct("PRD_001").price, 9);
}

// The arguments are the level and the copies at hand. From level 1 the count is (level + 1) / 2 in
// whole numbers, at most 15: level 28 gives 14, level 29 gives 15, and so does level 40. Level 0
// would come out as 0 and is given 1 instead; level 999 gives 0.
TEST(AssetFormulas, UpgradeCounts) {
    EXPECT_EQ(KelvaranAssetManager::GetUpgradeCount(0, 1000), 1);
    EXPECT_EQ(KelvaranAssetManager::GetUpgradeCount(999, 1000), 0);
    EXPECT_EQ(KelvaranAssetManager::GetUpgradeCount(4, 1000), 2);
    EXPECT_EQ(KelvaranAssetManager::GetUpgradeCount(40, 1000), 15);
    EXPECT_EQ(KelvaranAssetManager::GetUpgradeCount(28, 1000), 14);
    EXPECT_EQ(KelvaranAssetManager::GetUpgradeCount(29, 1000), 15);
    const int32_t expected[] = {1, 1, 2, 2, 3, 3};
    for (int32_t level = 1; level <= 6; ++level)
        EXPECT_EQ(KelvaranAssetManager::GetUpgradeCount(level, 1000), expected[level - 1]);
    EXPECT_EQ(KelvaranAssetManager::GetUpgradeCount(0, 1), 1);  // level 0 first: one copy unlocks it
}

TEST(AssetFormulas, HeroPassivesSpecialsAndMaxElementSkills) {
    EXPECT_TRUE(Same(KelvaranAssetManager::GetHeroPassiveSpecBuff(7).buffValue, D("0.2")));
    EXPECT_TRUE(Same(KelvaranAssetManager::GetHeroPassiveSpecBuff(0).buffValue, D("0.03")));
    EXPECT_TRUE(Same(KelvaranAssetManager::GetHeroPassiveSpecBuff(6).buffValue, D("0.15")));
    EXPECT_EQ(KelvaranAssetManager::GetHeroPassiveSpecBuff(1).calcType, SpecBuffCalcType::Multiply);
    // The buff raises Power itself with a Multiply, while the hero total above uses the
    // PowerMultiplier stat.
    EXPECT_EQ(KelvaranAssetManager::GetHeroPassiveSpecBuff(1).enumIdx, static_cast<int32_t>(PlayerOnlyBuff::Power));

    using A = SynergyAttribute;
    struct Case {
        A element, heroClass;
        int32_t skill;
    };
    // For the Warrior the element decides: Ice 81, Fire 82, Electric 83. The last two cases pair
    // an element with something that is no class, which gives 0.
    const Case specials[] = {{A::Ice, A::Assassin, 80}, {A::Fire, A::Warrior, 82}, {A::Electric, A::Warrior, 83},
                             {A::Ice, A::Warrior, 81},  {A::Ice, A::Knight, 84},   {A::Ice, A::Sorcerer, 85},
                             {A::Ice, A::Warlock, 86},  {A::Ice, A::Witch, 87},    {A::Ice, A::Hunter, 88},
                             {A::Ice, A::Sage, 89},     {A::Ice, A::Fire, 0},      {A::Ice, A::All, 0}};
    for (const Case& c : specials) EXPECT_EQ(KelvaranAssetManager::GetHeroSpecialIdx(c.element, c.heroClass), c.skill);
    // Only a single element has such a skill; All and a class such as Assassin give 0.
    EXPECT_EQ(KelvaranAssetManager::GetMaxElemSkillIdx(A::All), 0);
    EXPECT_EQ(KelvaranAssetManager::GetMaxElemSkillIdx(A::Earth), 93);
    EXPECT_EQ(KelvaranAssetManager::GetMaxElemSkillIdx(A::Darkness), 102);
    EXPECT_EQ(KelvaranAssetManager::GetMaxElemSkillIdx(A::Assassin), 0);
}

TEST_F(AssetManagerTest, RuneIconsByTierAndTypeIndexAndId) {
    Load(&KelvaranAssetManager::SetIconDic);
    // Tier 2, type 1 is rune 7, and the icon number is the rune number plus 5, hence Runes_12.
    EXPECT_EQ(KelvaranAssetManager::GetRuneIconName(2, 1), "Runes_12");
    EXPECT_EQ(KelvaranAssetManager::GetRuneIconName(7), "Runes_12");
    EXPECT_EQ(KelvaranAssetManager::GetRuneIconName(1), "Runes_6");
    // The name is only computed: Runes_41 isn't among the loaded icons, and the call still
    // succeeds.
    EXPECT_EQ(KelvaranAssetManager::GetRuneIconName(36), "Runes_41");
    EXPECT_EQ(KelvaranAssetManager::GetRuneIconName("RN_007"), "Runes_12");
    // An ID needs a number from 1 up. One without a number, or with 0, has no name.
    EXPECT_EQ(KelvaranAssetManager::GetRuneIconName("RN"), std::nullopt);
    EXPECT_EQ(KelvaranAssetManager::GetRuneIconName("RN_000"), std::nullopt);
    EXPECT_EQ(assets->GetRuneIcon("RN_001").name, "Runes_6");
    EXPECT_EQ(assets->GetRuneIcon(2, 1).folder, "Icons");
    EXPECT_TRUE(assets->HasIcon("GEM"));
    EXPECT_FALSE(assets->HasIcon("Runes_7"));
    // Rune 2 would be Runes_7, which wasn't loaded. HasIcon reports that as false, while fetching
    // the icon throws.
    EXPECT_THROW(assets->GetRuneIcon(2), std::out_of_range);
}
