// The table loader over small tables written for each test: broken tables give one message naming
// table, row and column; well-formed ones give the records and counts the game relies on.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "engine/core/Log.h"
#include "game/data/KelvaranFileManager.h"
#include "game/common/CORE_CONFIG.h"
#include "tests/data/DataFixture.h"

using namespace Kelvaran::Core;
using namespace DataTest;
using Kelvaran::CORE_CONFIG;

namespace {

// Drops the loaded value and keeps just the error, so loaders with different record types all fit
// the one std::function signature in BrokenCase::load. A load that succeeds gives nullopt, which
// the parameterised test below reports as a failure.
template <class T>
std::optional<TableError> ErrorOf(const TableResult<T>& result) {
    if (result) return std::nullopt;
    return result.error();
}

// One broken input and the error it must give. write puts the files in place, load then runs one
// loader, and the remaining fields are compared with the TableError that comes back.
struct BrokenCase {
    const char* name;
    std::function<void(const TempResources&)> write;
    std::function<std::optional<TableError>()> load;
    const char* table;
    // Counted from 0 in table order. -1 means the error concerns the table or asset as a whole,
    // and the test then skips its look for a row in the message.
    int32_t row;
    // An empty string means no column is to blame. It must not be null, because the test reads its
    // first character.
    const char* column;
    const char* problem;  // a fragment of the message
};

// The row is taken by value, so the change lands on a copy and the caller's row stays as it was.
// The column is overwritten if present and added if not.
json With(json row, const char* column, json value) {
    row[column] = std::move(value);
    return row;
}

// Also works on a copy. Erasing a column the row does not have changes nothing, so a mistyped name
// here would leave the row well-formed.
json Without(json row, const char* column) {
    row.erase(column);
    return row;
}

// Each case aims at a single fault. Where a good row comes first, the expected row is 1, which
// shows that the loader reports the broken row and not merely the first one. The name becomes part
// of the test's name, so it must be unique and hold only letters, digits and underscores.
const BrokenCase kBrokenCases[] = {
    {"BadFloatCell",
     [](auto& r) {
         r.Table("KelvaranSkill_DB", json::array({SkillRow(0), With(SkillRow(1), "COOLDOWN", "fast")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetSkills()); }, "KelvaranSkill_DB", 1, "COOLDOWN",
     "\"fast\" is not a float"},
    {"MissingColumn",
     [](auto& r) { r.Table("KelvaranProjectile_DB", json::array({Without(ProjectileRow(), "HIT_SFX_ID")})); },
     [] { return ErrorOf(KelvaranFileManager::GetProjectileInfos()); }, "KelvaranProjectile_DB", 0, "HIT_SFX_ID",
     "the column is missing"},
    {"MalformedJson", [](auto& r) { r.Write("Kelvaran/Databases/KelvaranSkill_DB.json", "[{\"ID\": \"0\",]"); },
     [] { return ErrorOf(KelvaranFileManager::GetSkills()); }, "KelvaranSkill_DB", 0, "", "not JSON"},
    {"NotAnArray", [](auto& r) { r.Write("Kelvaran/Databases/KelvaranExplosion_DB.json", "{\"ID\": \"0\"}"); },
     [] { return ErrorOf(KelvaranFileManager::GetExplosionInfos()); }, "KelvaranExplosion_DB", -1, "",
     "not a JSON array"},
    {"RowNotAnObject", [](auto& r) { r.Write("Kelvaran/Databases/KelvaranExplosion_DB.json", "[7]"); },
     [] { return ErrorOf(KelvaranFileManager::GetExplosionInfos()); }, "KelvaranExplosion_DB", 0, "", "not an object"},
    {"MissingTable", [](auto&) {}, [] { return ErrorOf(KelvaranFileManager::GetQuestDic()); }, "KelvaranQuests_DB", -1,
     "", "missing"},
    {"EnumCaseMatters",
     [](auto& r) {
         // The word differs from a member name by letter case alone. SOURCE_TYPE is more lenient:
         // the character test further down has "summon" accepted in lower case.
         r.Table("KelvaranCharacterStat_DB", json::array({With(CharacterRow("ENORM_0"), "MOVE_TYPE", "neutral")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetCharacterBasicStats()); }, "KelvaranCharacterStat_DB", 0, "MOVE_TYPE",
     "no ActionMoveType member"},
    {"ActionPatternTooShort",
     [](auto& r) {
         // Four fields are one too few: the shortest pattern accepted in the character test
         // further down has five, as in "Casting/12/1.5/2/6".
         r.Table("KelvaranCharacterStat_DB",
                 json::array({With(CharacterRow("ENORM_0"), "ACTION_PATTERNS", "Melee/3/0/1")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetCharacterBasicStats()); }, "KelvaranCharacterStat_DB", 0,
     "ACTION_PATTERNS", "4 \"/\"-fields"},
    {"NegativeFirstTick",
     [](auto& r) {
         // The first field is the tick of the first spawn. Ticks index the list of spawns, so -1
         // would point before its start.
         r.Table("KelvaranStageInfo_DB", json::array({StageRow("STAGE_000", "-1/1/1/Enemy/0/0/1/5/Random")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetStageSpawnInfoDic()); }, "KelvaranStageInfo_DB", 0, "NORMAL_INFO",
     "negative tick"},
    {"StageWithoutNumber", [](auto& r) { r.Table("KelvaranStageInfo_DB", json::array({StageRow("STAGE_x", "null")})); },
     [] { return ErrorOf(KelvaranFileManager::GetStageSpawnInfoDic()); }, "KelvaranStageInfo_DB", 0, "STAGE_ID",
     "no stage number"},
    {"FreeGrowthLevels",
     [](auto& r) {
         // The first row keeps the default multiplier and passes; the second, at 0.5, would lower
         // a price where it should grow.
         r.Table("KelvaranGrowthSpec_DB", json::array({GrowthRow(), GrowthRow("0.5")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetGrowthSpecs()); }, "KelvaranGrowthSpec_DB", 1, "PRICE_MULTIPLIER",
     "below 1"},
    {"MultiplyByZero",
     [](auto& r) {
         // The value sits exactly on the refused limit, so a check written as "below -1" would
         // wrongly let it through.
         r.Table("KelvaranGrowthSpec_DB",
                 json::array({With(GrowthRow(), "SPEC", "PlayerOnlyBuff/Power/0/-1/Multiply")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetGrowthSpecs()); }, "KelvaranGrowthSpec_DB", 0, "SPEC", "-1 or less"},
    {"StatOfAnotherFamily",
     [](auto& r) {
         // Stat names are looked up within the family named before them. Power draws no complaint
         // under PlayerOnlyBuff in the case above, yet CharacterStat has no such member.
         r.Table("KelvaranTraitEntryInfos_DB",
                 json::array({With(TraitRow(0, ""), "SPEC", "CharacterStat/Power/0/1/Add")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetTraitEntryInfos()); }, "KelvaranTraitEntryInfos_DB", 0, "SPEC",
     "no stat of CharacterStat"},
    {"LaterPrerequisite",
     [](auto& r) {
         // Row 2 asks for traits 0 and 3. Trait 0 comes earlier and is fine; 3 does not come
         // before row 2, so the message has to name 3 and not the whole cell.
         r.Table("KelvaranTraitEntryInfos_DB", json::array({TraitRow(0, ""), TraitRow(1, "0"), TraitRow(2, "0,3")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetTraitEntryInfos()); }, "KelvaranTraitEntryInfos_DB", 2,
     "REQUIREMENT_IDX", "prerequisite 3"},
    {"ProductIdWithoutIndex",
     [](auto& r) {
         // A product's shop section and its place there are both read from its id, so "PRD_x",
         // which has no number, cannot be placed.
         r.Table("KelvaranProducts_DB", json::array({ProductRow("PRD_000"), ProductRow("PRD_x")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetProductDic()); }, "KelvaranProducts_DB", 1, "PRODUCT_ID",
     "no shop section"},
    {"ProductRewardBroken",
     [](auto& r) { r.Table("KelvaranProducts_DB", json::array({ProductRow("PRD_000", "Nothing/5")})); },
     [] { return ErrorOf(KelvaranFileManager::GetProductDic()); }, "KelvaranProducts_DB", 0, "REWARD",
     "\"Nothing\" is no reward type"},
    {"ProductPriceNotANumber",
     [](auto& r) { r.Table("KelvaranProducts_DB", json::array({With(ProductRow("PRD_000"), "PRICE", "cheap")})); },
     [] { return ErrorOf(KelvaranFileManager::GetProductDic()); }, "KelvaranProducts_DB", 0, "PRICE", "not a number"},
    {"QuestTargetBeyond64Bits",
     [](auto& r) {
         // Twenty digits, above both the signed limit 9223372036854775807 and the unsigned limit
         // 18446744073709551615. The cell must be refused, not wrapped or clamped.
         r.Table("KelvaranQuests_DB", json::array({With(QuestRow("QSD_000"), "TARGET_NUM", "99999999999999999999")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetQuestDic()); }, "KelvaranQuests_DB", 0, "TARGET_NUM", "64-bit"},
    {"TutorialStepKindUnknown",
     [](auto& r) {
         r.Table("KelvaranGuideTutorials_DB", json::array({With(TutorialRow("TUT_000_01"), "TYPE", "Dance")}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetGuideTutorialInfoDic()); }, "KelvaranGuideTutorials_DB", 0, "TYPE",
     "\"Dance\""},
    {"CollectionKindUnknown",
     [](auto& r) { r.Table("KelvaranCollections_DB", json::array({CollectionRow("COL_Rune_001")})); },
     [] { return ErrorOf(KelvaranFileManager::GetCollectionInfos()); }, "KelvaranCollections_DB", 0, "ID",
     "no CollectionType"},
    {"IdleSkillOutOfOrder",
     [](auto& r) {
         // The ids have to follow the row order counted from 1, so the first row must be SB_001.
         // SKILL_INDEX 0 is valid for the one skill passed to GetIdleSkills(1), which leaves the
         // id as the sole fault.
         r.Table("KelvaranIdleSkill_DB", json::array({{{"SKILL_ID", "SB_002"},
                                                       {"SKILL_TIER", "1"},
                                                       {"SKILL_INDEX", "0"},
                                                       {"ATTRIBUTES", "Fire/Warrior"}}}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetIdleSkills(1)); }, "KelvaranIdleSkill_DB", 0, "SKILL_ID",
     "position 1"},
    {"IdleSkillFiresNoSkill",
     [](auto& r) {
         // The argument of GetIdleSkills is the number of skill rows. With 3 the valid indices are
         // 0 to 2, so 5 points at no skill, while the id SB_001 is in order.
         r.Table("KelvaranIdleSkill_DB", json::array({{{"SKILL_ID", "SB_001"},
                                                       {"SKILL_TIER", "1"},
                                                       {"SKILL_INDEX", "5"},
                                                       {"ATTRIBUTES", "Fire/Warrior"}}}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetIdleSkills(3)); }, "KelvaranIdleSkill_DB", 0, "SKILL_INDEX",
     "5 is no row"},
    {"EnemyValueNotLetterUnits",
     [](auto& r) {
         // Digits followed by a letter unit, as in "12a", are a valid value, so the first row
         // passes and the error falls on row 1.
         r.Table("KelvaranEnemyPower_DB", json::array({{{"VALUE", "12a"}}, {{"VALUE", "twelve"}}}));
     },
     [] { return ErrorOf(KelvaranFileManager::GetEnemyPowerList()); }, "KelvaranEnemyPower_DB", 1, "VALUE",
     "\"twelve\""},
    {"NumberBeyondADouble",
     [](auto& r) {
         // JSON itself cannot hold 1e400, so the row is written as text.
         const json row = ProductRow("PRD_001");
         // dump() without arguments writes no spaces, which is what lets the next line find the
         // price by its exact text.
         std::string text = json::array({ProductRow("PRD_000"), row}).dump();
         // rfind picks the last match, so the second row changes and the first stays good. 13 is
         // the length of "PRICE":"500" with its quotes and colon. If the default price in
         // ProductRow changes, rfind gives npos and replace throws.
         text.replace(text.rfind("\"PRICE\":\"500\""), 13, "\"PRICE\":1e400");
         r.Write("Kelvaran/Databases/KelvaranProducts_DB.json", text);
     },
     [] { return ErrorOf(KelvaranFileManager::GetProductDic()); }, "KelvaranProducts_DB", 1, "PRICE",
     "the number 1e400 is out of range"},
    {"TableNestedTooDeep",
     [](auto& r) {
         // 100,000 nested arrays, far beyond the limit of 64. The loader must stop at the limit
         // and still know that it was in row 0, column PRODUCT_ID; a recursive parser without a
         // limit could run out of stack on such input.
         r.Write("Kelvaran/Databases/KelvaranProducts_DB.json",
                 "[{\"PRODUCT_ID\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}]");
     },
     [] { return ErrorOf(KelvaranFileManager::GetProductDic()); }, "KelvaranProducts_DB", 0, "PRODUCT_ID",
     "nests deeper than 64 levels"},
    {"AssetNumberBeyondADouble",
     [](auto& r) {
         // An asset is not a table, so the error carries the file path as its table, -1 as its row
         // and no column. The place inside the document goes into the message text instead.
         r.Write("Kelvaran/Assets/Animators/ENORM_000.json",
                 R"({"name":"ENORM_000","parameters":[],"defaultState":"Idle","states":[{"name":"Idle","clip":"c","length":-1e400}],"transitions":[]})");
     },
     [] { return ErrorOf(KelvaranFileManager::GetAnimatorControllers()); }, "Kelvaran/Assets/Animators/ENORM_000.json",
     -1, "", "at [\"states\"][0][\"length\"]: the number -1e400 is out of range"},
    {"AnimatorEventPastItsClip",
     [](auto& r) {
         json animator = AnimatorDocument("ENORM_000");
         // The state's clip lasts 0.8 s, so an event at 2.0 s lies past its end.
         animator["states"][0]["events"][0]["time"] = 2.0;
         r.Asset("Animators", "ENORM_000", animator);
     },
     [] { return ErrorOf(KelvaranFileManager::GetAnimatorControllers()); }, "Kelvaran/Assets/Animators/ENORM_000.json",
     -1, "", "outside its 0.8 s clip"},
    {"EmitterProfileMissing",
     [](auto& r) {
         // One well-formed profile is written, so the folder exists and the complaint is about
         // another profile that is required. As that one has no file to name, the error names the
         // folder.
         r.Asset("EmitterProfiles", "SKILL_BOOMERANG",
                 {{"name", "SKILL_BOOMERANG"}, {"pattern", "Boomerang"}, {"aim", "Target"}, {"spread", "Skill"}});
     },
     [] { return ErrorOf(KelvaranFileManager::GetEmitterProfiles()); }, "Kelvaran/Assets/EmitterProfiles", -1, "",
     "\"SKILL_BUSTER\" is missing"},
    {"SpriteFolderMissing", [](auto&) {}, [] { return ErrorOf(KelvaranFileManager::GetSpriteDic("Icons")); },
     "Kelvaran/Assets/Sprites/Icons", -1, "", "missing"},
    {"MissingWordList", [](auto&) {}, [] { return ErrorOf(KelvaranFileManager::GetForbiddenWords()); },
     "ForbiddenWords", -1, "", "missing"},
};

class BrokenTable : public ::testing::TestWithParam<BrokenCase> {};

}  // namespace

// Writes the case's files, runs its loader, then checks the error twice: field by field, and
// through the text a person would read. The text is matched by fragments, so its wording can
// change around them.
TEST_P(BrokenTable, GivesOneMessageNamingTableRowAndColumn) {
    const BrokenCase& c = GetParam();
    // Declared before write and load and kept until the end of the body, because both work on the
    // resources it provides.
    TempResources resources;
    c.write(resources);
    const auto error = c.load();
    // ASSERT, not EXPECT: the lines below dereference the error, so the test has to stop here when
    // there is none.
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->table, c.table);
    EXPECT_EQ(error->row, c.row);
    EXPECT_EQ(error->column, c.column);
    const std::string message = error->Message();
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    EXPECT_NE(message.find(c.table), std::string::npos) << message;
    // Errors about a whole table carry -1, and their message has no row to look for.
    if (c.row >= 0) {
        EXPECT_NE(message.find("row " + std::to_string(c.row)), std::string::npos) << message;
    }
    // True when the column name is not empty: the first character of an empty string is the
    // terminating zero.
    if (*c.column) {
        EXPECT_NE(message.find(std::string("column \"") + c.column + "\""), std::string::npos) << message;
    }
}

// The lambda names each test after its case, so a failure shows up as BadFloatCell and not as an
// index that shifts when cases are added.
INSTANTIATE_TEST_SUITE_P(Tables, BrokenTable, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableErrorMessage, ReadsAsOneLine) {
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
    // without them the commas inside TableError{...} would split the macro's arguments.
    EXPECT_EQ((TableError{"KelvaranSkill_DB", 12, "COOLDOWN", "\"fast\" is not a float"}.Message()),
              "KelvaranSkill_DB row 12, column \"COOLDOWN\": \"fast\" is not a float");
    // With row -1 and an empty column, both parts vanish from the text along with their comma.
    EXPECT_EQ((TableError{"KelvaranQuests_DB", -1, "", "the table is missing"}.Message()),
              "KelvaranQuests_DB: the table is missing");
}

TEST(TableLoader, ABrokenProductTableLeavesTheShopCountsAlone) {
    TempResources resources;
    // The counts are static and outlive a test, so values from an earlier load could still be
    // there. Clearing them first gives the zeros checked below a meaning.
    CORE_CONFIG::ResetFilledCounts();
    // The first row is good and the second broken. A loader that updated the counts while reading
    // would already have counted MON_004 when it failed, so the counts may be set only once the
    // whole table has passed.
    resources.Table("KelvaranProducts_DB",
                    json::array({ProductRow("MON_004"), With(ProductRow("MON_005"), "PURCHASE_METHOD_TYPE", "Cash")}));
    EXPECT_FALSE(KelvaranFileManager::GetProductDic());
    EXPECT_EQ(CORE_CONFIG::PURCHASE_SECTION_COUNT, 0);
    EXPECT_TRUE(CORE_CONFIG::PRODUCT_COUNTS.empty());
}

TEST(TableLoader, ShopSectionsCountToTheirHighestIndexPlusOne) {
    TempResources resources;
    // MON_001 follows MON_004 on purpose: the section must keep the highest index and not the last
    // one read.
    resources.Table("KelvaranProducts_DB",
                    json::array({ProductRow("MON_004"), ProductRow("MON_001"), ProductRow("kelvaran.cash.3"),
                                 ProductRow("CP_012_03"), ProductRow("PRD_002"), ProductRow("kelvaran.pack.soul")}));
    const auto products = KelvaranFileManager::GetProductDic();
    ASSERT_TRUE(products) << products.error().Message();
    EXPECT_EQ(CORE_CONFIG::PURCHASE_SECTION_COUNT, 10);
    // One entry per section, 10 in all, with 0 where no product was written. CP_012_03 gives 12 +
    // 1 = 13 and MON_004 gives 4 + 1 = 5, though neither section has that many products: the
    // counts size index ranges and do not count rows.
    const std::vector<int32_t> expected = {13, 0, 0, 0, 0, 0, 0, 5, 9, 3};
    EXPECT_EQ(CORE_CONFIG::PRODUCT_COUNTS, expected);
    const Product& gem = products->at("kelvaran.cash.3");
    EXPECT_EQ(gem.purchaseSectionType, PurchaseSectionType::Gem);
    // The kelvaran.cash ids count from 1, so 3 becomes index 2, whereas MON_004 keeps its 4.
    EXPECT_EQ(gem.productIdx, 2);
    EXPECT_EQ(gem.price, 500);
    EXPECT_FLOAT_EQ(gem.efficiency, 1.5f);
}

TEST(TableLoader, ProductNumbersMayBeJsonNumbersAndIntegersCutTowardZero) {
    TempResources resources;
    json row = ProductRow("PRD_000");
    // A real JSON number and not text. It is read as 1299: the fraction is cut off, not rounded up
    // to 1300.
    row["PRICE"] = 1299.9;
    row["MAX_PURCHASE_COUNT"] = -1;
    row["EFFICIENCY"] = "2.5";
    resources.Table("KelvaranProducts_DB", json::array({row}));
    const auto products = KelvaranFileManager::GetProductDic();
    ASSERT_TRUE(products) << products.error().Message();
    EXPECT_EQ(products->at("PRD_000").price, 1299);
    EXPECT_EQ(products->at("PRD_000").maxPurchaseCount, -1);
    EXPECT_FLOAT_EQ(products->at("PRD_000").efficiency, 2.5f);
}

TEST(TableLoader, QuestsCountByFamilyAndMarkWeeklyMonthlyPassQuests) {
    TempResources resources;
    json rows = json::array();
    for (int i = 1; i <= 10; ++i) rows.push_back(QuestRow(fmt::format("GQS_{:03}", i)));
    // Everything after the type and the amount is kept as one extra text, slashes included: "a/b".
    rows.push_back(QuestRow("QSD_000", "Gold/100/a/b"));
    rows.push_back(QuestRow("QSW_000", "Gold/100"));
    rows.push_back(QuestRow("QSR_000"));
    rows.push_back(QuestRow("MND_000"));
    rows.push_back(QuestRow("MPW_001"));
    resources.Table("KelvaranQuests_DB", rows);
    const auto table = KelvaranFileManager::GetQuestDic();
    ASSERT_TRUE(table) << table.error().Message();
    // Ten guide quests, GQS_001 to GQS_010, give 11, one more than the number of rows.
    EXPECT_EQ(CORE_CONFIG::GUIDE_QUEST_NUM, 11);
    EXPECT_EQ(CORE_CONFIG::QUEST_DAILY_CNT, 1);
    EXPECT_EQ(CORE_CONFIG::QUEST_WEEKLY_CNT, 1);
    EXPECT_EQ(CORE_CONFIG::QUEST_REPEATABLE_CNT, 1);
    // This list and the one below run in parallel in row order: entry i of both belongs to the
    // same quest. The MPW_ prefix marks the weekly one.
    EXPECT_EQ(table->monthlyPassQuestIdStrings, (std::vector<std::string>{"MND_000", "MPW_001"}));
    EXPECT_EQ(table->monthlyPassIsWeeklyQuest, (std::vector<bool>{false, true}));
    EXPECT_EQ(table->quests.at("QSD_000").reward.extraInfo, "a/b");
    EXPECT_EQ(table->quests.at("QSW_000").reward.extraInfo, "");
    EXPECT_EQ(table->quests.at("QSW_000").questCategory, QuestCategory::Weekly);
    EXPECT_EQ(table->quests.at("QSR_000").questCategory, QuestCategory::Repeat);
    EXPECT_EQ(table->quests.at("QSD_000").extraInfo, "");
    EXPECT_EQ(table->quests.at("QSD_000").maxNum, -1);
}

TEST(TableLoader, TutorialsGroupTheirStepsByTheFirstTwoIdParts) {
    TempResources resources;
    json first = TutorialRow("TUT_1_a");
    first["IS_CONTINUE"] = "True";  // only the exact text "true" continues
    // The two TUT_1 rows have a GDE_2 row between them, so steps must be grouped by id and not by
    // being neighbours.
    resources.Table("KelvaranGuideTutorials_DB",
                    json::array({first, TutorialRow("GDE_2_a", "Gold/5/x/ignored,Diamond/3"), TutorialRow("TUT_1_b")}));
    const auto tutorials = KelvaranFileManager::GetGuideTutorialInfoDic();
    ASSERT_TRUE(tutorials) << tutorials.error().Message();
    ASSERT_EQ(tutorials->size(), 2u);
    EXPECT_EQ(CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, 1);
    const auto& basic = *tutorials->at("TUT_1");
    ASSERT_EQ(basic.guideTutorialInfoIndices.size(), 2u);
    EXPECT_EQ(basic.guideTutorialInfoIndices[1].id, "TUT_1_b");
    // The flag comes from the group's first row. TUT_1_b keeps the default, which reads as true
    // for GDE_2 below, so taking the last row's value would give true here.
    EXPECT_FALSE(basic.isContinue);
    const auto& guide = *tutorials->at("GDE_2");
    EXPECT_TRUE(guide.isContinue);
    EXPECT_EQ(guide.progressCondition, 2);
    ASSERT_EQ(guide.guideTutorialInfoIndices[0].rewards.size(), 2u);
    // Commas separate rewards and slashes their fields. Unlike a quest's reward, a tutorial's
    // keeps just the third field as extra text and drops the fourth.
    EXPECT_EQ(guide.guideTutorialInfoIndices[0].rewards[0], Reward(RewardType::Gold, 5, "x"));
}

TEST(TableLoader, CharacterRowsReadTheirCellsAndFixedStats) {
    TempResources resources;
    json hero = CharacterRow("CHAMP_1");
    hero["SOURCE_TYPE"] = "summon";  // any letter case
    hero["GROUP"] = "4";
    // Two patterns, one with the five required fields and one with both optional ones. The last
    // field separates its numbers with "|", since "/" and "," already split fields and patterns.
    json enemy = With(CharacterRow("ENORM_0", "null"), "ACTION_PATTERNS", "Casting/12/1.5/2/6,Melee/3/0/1/2/7/0.5|1|2");
    enemy.erase("GROUP");  // read for heroes only
    resources.Table("KelvaranCharacterStat_DB", json::array({hero, enemy}));
    const auto rows = KelvaranFileManager::GetCharacterBasicStats();
    ASSERT_TRUE(rows) << rows.error().Message();
    const CharacterBasicStat& heroStat = rows->at(0).stat;
    EXPECT_EQ(rows->at(0).group, 4);
    EXPECT_EQ(heroStat.sourceType, CharacterSourceType::Summon);
    EXPECT_EQ(heroStat.attributes, (std::vector<SynergyAttribute>{SynergyAttribute::Fire, SynergyAttribute::Warrior}));
    // No cell set in this test holds the critical multipliers or the tenacity; they are the fixed
    // stats of the test's name.
    EXPECT_DOUBLE_EQ(heroStat.criticalMultiplierStep1, 1.5);
    EXPECT_DOUBLE_EQ(heroStat.criticalMultiplierStep4, 1.5);
    EXPECT_EQ(heroStat.tenacity, 0.0f);
    const CharacterBasicStat& enemyStat = rows->at(1).stat;
    EXPECT_TRUE(enemyStat.attributes.empty());
    ASSERT_EQ(enemyStat.actionPatterns.size(), 2u);
    // The fields left out of the cell become 0 and an empty list.
    EXPECT_EQ(enemyStat.actionPatterns[0], (ActionPattern{ActionPatternType::Casting, 12, 1.5f, 2.0f, 6.0f, 0, {}}));
    EXPECT_EQ(enemyStat.actionPatterns[1],
              (ActionPattern{ActionPatternType::Melee, 3, 0.0f, 1.0f, 2.0f, 7, {0.5f, 1.0f, 2.0f}}));
}

TEST(TableLoader, ProjectilesTakeOneOrTwoFlyingSounds) {
    TempResources resources;
    resources.Table("KelvaranProjectile_DB",
                    json::array({ProjectileRow(), With(ProjectileRow(), "FLYING_SFX_ID", "7,9")}));
    const auto infos = KelvaranFileManager::GetProjectileInfos();
    ASSERT_TRUE(infos) << infos.error().Message();
    EXPECT_EQ(infos->at(0).flyingSfxID, 7);
    // 0 stands for no second sound when the cell holds a single id.
    EXPECT_EQ(infos->at(0).additionalFlyingSfxID, 0);
    EXPECT_EQ(infos->at(1).additionalFlyingSfxID, 9);
}

TEST(TableLoader, SummonOddsStartWithAnEmptyLevelAndAZeroEntry) {
    TempResources resources;
    json row = json::object();
    // The first element is spelled out as std::pair because the bare braces after it have no type
    // of their own; it fixes the type for the whole list. Together the prefixes make 90 columns,
    // from Default001 to Soul006.
    for (auto [prefix, count] :
         {std::pair{"Default", 24}, {"Hero", 6}, {"Relic", 24}, {"Wing", 24}, {"Rune", 6}, {"Soul", 6}}) {
        for (int entry = 1; entry <= count; ++entry) row[fmt::format("{}{:03}", prefix, entry)] = "0.25";
    }
    resources.Table("KelvaranSummonProbs_DB", json::array({row, row}));
    const auto odds = KelvaranFileManager::GetSummonProbLists();
    ASSERT_TRUE(odds) << odds.error().Message();
    ASSERT_EQ(odds->size(), 6u);
    for (const auto& levels : *odds) {
        // Two rows give three levels: an empty level 0 comes first, so a level number can be used
        // directly as an index. Entry 0 with odds of 0 does the same for entry numbers.
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_TRUE(levels[0].empty());
        EXPECT_EQ(levels[1][0], 0.0f);
        EXPECT_EQ(levels[2].back(), 0.25f);
    }
    EXPECT_EQ(odds->at(1)[1].size(), 7u);  // Hero: 6 entries after entry 0

    // Takes away the last Soul column, so the loader has to check each prefix up to its full
    // count.
    resources.Table("KelvaranSummonProbs_DB", json::array({Without(row, "Soul006")}));
    const auto broken = KelvaranFileManager::GetSummonProbLists();
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().column, "Soul006");
}

TEST(TableLoader, StagesCountWrittenEnemiesOfStageRowsOnly) {
    TempResources resources;
    resources.Table("KelvaranStageInfo_DB",
                    json::array({StageRow("STAGE_000", "8/2/3/Enemy/0/0/2/5/Random"),
                                 StageRow("DUNGEON_Mine", "0/1/4/Enemy/0/0/1/5/Left"),
                                 StageRow("STAGE_001", "null", "0/0/1/EnemyBoss/0/0/1/8/Right")}));
    const auto table = KelvaranFileManager::GetStageSpawnInfoDic();
    ASSERT_TRUE(table) << table.error().Message();
    // STAGE_000 spawns 3 times 2 enemies, which makes 6. Its spawns fall on ticks 8, 10 and 12,
    // and 12 lies past the last list, yet it still counts as written. The dungeon row adds no
    // entry, and the boss of STAGE_001 is not counted.
    EXPECT_EQ(table->stageEnemyCounts, (std::vector<int32_t>{6, 0}));
    const StageSpawnInfo& stage = table->stages.at("STAGE_000");
    // Ticks 0 to 10 each have a list, even those where nothing spawns.
    ASSERT_EQ(stage.normalSpawnInfo.size(), 11u);
    EXPECT_EQ(stage.normalSpawnInfo[8].size(), 1u);
    EXPECT_EQ(stage.normalSpawnInfo[10].size(), 1u);
    EXPECT_TRUE(stage.bossSpawnInfo.empty());  // "null": no list at all, not eleven empty ones
    EXPECT_TRUE(table->stages.at("STAGE_001").normalSpawnInfo.empty());
}

TEST(TableLoader, TraitsIgnoreTheFirstRowsRequirementsAndCollectionsCountPerKind) {
    TempResources resources;
    resources.Table("KelvaranTraitEntryInfos_DB", json::array({TraitRow(0, "not read"), TraitRow(1, "0", 2)}));
    const auto traits = KelvaranFileManager::GetTraitEntryInfos();
    ASSERT_TRUE(traits) << traits.error().Message();
    EXPECT_TRUE(traits->at(0).prerequisiteIndices.empty());
    EXPECT_EQ(traits->at(1).prerequisiteIndices, std::vector<int32_t>{0});

    json multiplied = CollectionRow("COL_Hero_002");
    multiplied["SPEC_MULTIPLIER"] = "10/1.5,20/2";
    resources.Table("KelvaranCollections_DB",
                    json::array({CollectionRow("COL_Hero_001"), multiplied, CollectionRow("COL_Wing_001")}));
    for (int load = 0; load < 2; ++load) {  // a second load sets the counts again instead of adding
        const auto lists = KelvaranFileManager::GetCollectionInfos();
        ASSERT_TRUE(lists) << lists.error().Message();
        EXPECT_EQ(CORE_CONFIG::COLLECTION_TYPES, 5);
        // One slot per kind, with 0 for kinds without a row: two Hero rows fill the first and one
        // Wing row the last.
        EXPECT_EQ(CORE_CONFIG::COLLECTION_COUNT, (std::array<int32_t, 5>{2, 0, 0, 0, 1}));
        // Collections are looked up by the number in their id, so at(2) is COL_Hero_002, the row
        // with multipliers, although it is the second row and would have index 1.
        const CollectionInfo& info = lists->at(0).at(2);
        EXPECT_EQ(info.requirementIds, (std::vector<std::string>{"EW_001", "EW_002"}));
        EXPECT_EQ(info.maxLevel, 30);
        EXPECT_EQ(info.specMultiplierList, (std::vector<std::pair<int32_t, float>>{{10, 1.5f}, {20, 2.0f}}));
        EXPECT_TRUE(lists->at(0).at(1).specMultiplierList.empty());
    }
}

TEST(TableLoader, WordListSkipsBlankLinesSoNoNameIsForbiddenByAnEmptyWord) {
    TempResources resources;
    // Covers a Windows line ending, spaces around a word, an empty line, a line with just a tab,
    // and a final newline that must not add a word.
    resources.Write("Kelvaran/Databases/ForbiddenWords.txt", "admin\r\n  gm  \n\n\t\nowner\n");
    const auto words = KelvaranFileManager::GetForbiddenWords();
    ASSERT_TRUE(words);
    EXPECT_EQ(*words, (std::vector<std::string>{"admin", "gm", "owner"}));
}

TEST(TableLoader, FontsFollowTheLanguageAndAMissingOneKeepsTheCurrent) {
    TempResources resources;
    resources.Asset("Fonts", "PF_StarDust_S_Bold SDF",
                    {{"name", "PF_StarDust_S_Bold SDF"}, {"languages", {"en", "ko"}}});
    // Created before the loads, because the checks below look for messages logged during them.
    Engine::LogCapture log;
    // The return value is not checked: the current font outlives a test, so this one may already
    // be loaded, and the call then reports no change.
    KelvaranFileManager::LoadFontAsset(LanguageType::en);
    ASSERT_TRUE(KelvaranFileManager::CurrentFontAsset());
    EXPECT_EQ(KelvaranFileManager::CurrentFontAsset()->name, "PF_StarDust_S_Bold SDF");
    // Korean uses the same font as English here, so nothing is loaded and the call gives false.
    EXPECT_FALSE(KelvaranFileManager::LoadFontAsset(LanguageType::ko));
    EXPECT_TRUE(log.Contains("No Need to Change Font Asset"));
    // Thai asks for Garuda-Book SDF, which was not written. The call fails, and the font in use
    // must stay so that text can still be drawn.
    EXPECT_FALSE(KelvaranFileManager::LoadFontAsset(LanguageType::th));
    EXPECT_TRUE(log.Contains("New Font is null"));
    EXPECT_EQ(KelvaranFileManager::CurrentFontAsset()->name, "PF_StarDust_S_Bold SDF");
    EXPECT_EQ(KelvaranFileManager::GetFontName(LanguageType::th), "Garuda-Book SDF");
    EXPECT_EQ(KelvaranFileManager::GetFontName(LanguageType::de), "NotoSansCJKjp-Regular SDF");
}

// A picture's size comes from the PNG header of the file the manifest names; a sprite without a
// picture, a missing file or a file that is no PNG gives none.
TEST(TableLoader, PictureSizesAreReadFromThePngHeaderTheManifestNames) {
    TempResources resources;
    // Signature, IHDR length and type, then width 200 and height 64 (big-endian).
    const std::string header = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\xc8\0\0\0\x40", 24);
    // The header is built with an explicit length of 24 because its zero bytes would otherwise end
    // the string early: 8 bytes of signature, 4 of length, 4 of type and 4 each for width and
    // height.
    resources.Write("Kelvaran/Pictures/heroes/Speaker.png", header + std::string(8, '\0'));
    resources.Write("Kelvaran/Pictures/ui/Broken.png", "GIF89a, not a picture we draw");
    // Maps sprite names to paths below the Pictures folder. "Gone" has an entry but no file, which
    // is a different failure from a name without an entry.
    resources.Write("Kelvaran/Pictures/pictures.json",
                    R"({"pixelsPerUnit": 40, "pictures": {"Speaker": "heroes/Speaker.png", "Broken": "ui/Broken.png",)"
                    R"( "Gone": "ui/Gone.png"}})");
    const auto size = KelvaranFileManager::LoadPictureSize("Speaker");
    ASSERT_TRUE(size);
    // The size is in pixels: 0xc8 is 200, and the manifest's pixelsPerUnit of 40 does not scale it
    // down to 5.
    EXPECT_EQ(size->x, 200.0f);
    EXPECT_EQ(size->y, 64.0f);
    for (const char* name : {"Broken", "Gone", "NoSuchSprite"}) EXPECT_FALSE(KelvaranFileManager::LoadPictureSize(name)) << name;
}
