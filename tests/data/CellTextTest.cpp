// The cell texts of the tables and the identifiers of products and quests.
#include <gtest/gtest.h>

#include "game/data/KelvaranFileManager.h"
#include "game/data/Product.h"

using namespace Kelvaran::Core;

namespace {

// Builds the expected decimals from text, so they don't pass through a double.
BigDecimal D(const char* text) { return BigDecimal(std::string_view(text)); }

}  // namespace

// An empty list is a successful result here, and a refused text is a result that tests false. Each
// parser knows only its own marker: synergy steps want NoSynergySteps and refuse "null".
TEST(CellText, NullMarkersGiveEmptyLists) {
    EXPECT_TRUE(KelvaranFileManager::ParseAttributes("null")->empty());
    EXPECT_TRUE(KelvaranFileManager::ParseActionPatterns("null")->empty());
    EXPECT_TRUE(KelvaranFileManager::ParseBuffSpecs("null")->empty());
    EXPECT_TRUE(KelvaranFileManager::ParseSynergySteps("NoSynergySteps")->empty());
    EXPECT_TRUE(KelvaranFileManager::ParseWaveSpawnInfo("null")->empty());
    EXPECT_TRUE(KelvaranFileManager::ParseTutorialRewards("null")->empty());
    EXPECT_FALSE(KelvaranFileManager::ParseSynergyAttributes("null"));  // the idle-skill form has no "null"
    EXPECT_FALSE(KelvaranFileManager::ParseSynergySteps("null"));
}

TEST(CellText, AttributesAreNamesJoinedBySlash) {
    EXPECT_EQ(*KelvaranFileManager::ParseAttributes("Fire/Warrior"),
              (std::vector<SynergyAttribute>{SynergyAttribute::Fire, SynergyAttribute::Warrior}));
    EXPECT_EQ(*KelvaranFileManager::ParseAttributes("All"), std::vector<SynergyAttribute>{SynergyAttribute::All});
    // Names are case-sensitive, and one unknown name refuses the whole cell even though Fire was
    // read. The message quotes the name at fault.
    const auto bad = KelvaranFileManager::ParseAttributes("Fire/fire");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find("\"fire\""), std::string::npos);
}

TEST(CellText, BuffSpecsStoreTheCharacterStatNumberWhateverTheFamily) {
    const auto specs =
        KelvaranFileManager::ParseBuffSpecs("CharacterStat/Slow/0/3/0.5/1,PlayerOnlyBuff/Stun/2/1.5/1/0");
    ASSERT_TRUE(specs) << specs.error();
    ASSERT_EQ(specs->size(), 2u);
    // The fields are family, stat, target, duration, value and a flag, all six required. Slow is
    // stored as 13.
    EXPECT_EQ(specs->at(0), (BuffSpec{BuffType::CharacterStat, 13, 0, 3.0f, 0.5, true}));
    // Stun is looked up among the character stats although the family is PlayerOnlyBuff, and gives
    // 12. For the same reason Power, a PlayerOnlyBuff name, is refused below.
    EXPECT_EQ(specs->at(1), (BuffSpec{BuffType::PlayerOnlyBuff, 12, 2, 1.5f, 1.0, false}));
    EXPECT_FALSE(KelvaranFileManager::ParseBuffSpecs("CharacterStat/Slow/0/3/0.5"));
    EXPECT_FALSE(KelvaranFileManager::ParseBuffSpecs("CharacterStat/Power/0/3/0.5/1"));
}

TEST(CellText, SynergyStepsPutTheTargetBeforeTheStat) {
    // Steps are split at "/", the count at ":", buffs at "," and fields at "_". The fields are
    // family, target, stat, value and calculation, while property specs have the stat before the
    // target.
    const auto steps = KelvaranFileManager::ParseSynergySteps(
        "2:SynergyAttribute_0_Fire_0.1_Multiply,PlayerOnlyBuff_0_Power_5_Add/"
        "4:CharacterStat_0_CriticalChance_0.05_Add");
    ASSERT_TRUE(steps) << steps.error();
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ(steps->at(0).activateCnt, 2);
    ASSERT_EQ(steps->at(0).specBuffs.size(), 2u);
    EXPECT_EQ(steps->at(0).specBuffs[0],
              (SpecBuff{BuffType::SynergyAttribute, 3, 0, D("0.1"), SpecBuffCalcType::Multiply}));
    EXPECT_EQ(steps->at(1).specBuffs[0], (SpecBuff{BuffType::CharacterStat, 1, 0, D("0.05"), SpecBuffCalcType::Add}));
    EXPECT_FALSE(
        KelvaranFileManager::ParseSynergySteps("2:SynergyAttribute_Fire_0_0.1_Multiply"));  // stat and target swapped
    // A count without ":" and buffs is refused, not read as a step without effect.
    EXPECT_FALSE(KelvaranFileManager::ParseSynergySteps("2"));
}

TEST(CellText, PropertySpecsKeepTheirDecimalDigits) {
    const auto spec = KelvaranFileManager::ParsePropertySpec("PlayerOnlyBuff/Power/0/1.50/Add");
    ASSERT_TRUE(spec) << spec.error();
    EXPECT_EQ(spec->buffType, BuffType::PlayerOnlyBuff);
    EXPECT_EQ(spec->enumIdx, 0);
    // A scale of 100 means two decimal digits: the final 0 of 1.50 is kept, and the value still
    // compares equal to 1.5.
    EXPECT_EQ(spec->buffValue.scale(), 100);
    EXPECT_EQ(BigDecimal::Compare(spec->buffValue, D("1.5")), 0);
    EXPECT_EQ(KelvaranFileManager::ParsePropertySpecs(
                  "BasicSkillStat/SkillCooldown/3/-0.1/Add,SynergyAttributeCount/Knight/0/1/Add")
                  ->size(),
              2u);
    // A Multiply value must lie above -1, so -0.5 passes and -1 is refused. Add has no such bound
    // at these values: -0.1 was accepted above.
    EXPECT_TRUE(KelvaranFileManager::ParsePropertySpec("PlayerOnlyBuff/Power/0/-0.5/Multiply"));
    for (const char* bad :
         {"PlayerOnlyBuff/Power/0/-1/Multiply", "PlayerOnlyBuff/Power/0/-2/Multiply", "PlayerOnlyBuff/Power/0/1e3/Add",
          "PlayerOnlyBuff/Power/0/1", "PlayerOnlyBuff/Power/x/1/Add", "PlayerOnlyBuff/Power/0/1/Sum"}) {
        EXPECT_FALSE(KelvaranFileManager::ParsePropertySpec(bad)) << bad;
    }
}

TEST(CellText, WavesPlaceCopiesStepTicksApartUntilTheWaveEnds) {
    // A cell gives the first tick, the step and the number of copies, then what to spawn. A record
    // stands for one copy, and its group size, the third number after the type, counts only in the
    // enemy total.
    struct Case {
        const char* text;
        std::vector<size_t> perTick;  // records in ticks 0 to 10
        int32_t enemies;
    };
    const Case cases[] = {
        {"8/2/3/Enemy/0/0/2/5/Random", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1}, 6},  // the third copy falls past tick 10
        {"0/0/3/Enemy/0/0/1/5/Center", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 3},  // step 0: one tick
        {"11/1/2/Enemy/0/0/1/5/Up", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
        {"3/1/0/Enemy/0/0/4/5/Up", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"0/5/3/Enemy/1/2/1/5/UpLeft,10/1/1/EnemyBoss/0/0/1/8/Left", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}, 4},
    };
    // Copies past tick 10 are dropped from the ticks but stay in the total. In the first case the
    // copies fall at 8, 10 and 12; two are placed, and the total is still 3 x 2 = 6. In the last
    // case ticks 0, 5 and 10 meet a boss at 10, which makes two records there.
    for (const Case& c : cases) {
        // Starting at -1 shows that the parser writes the total even when it is 0, as in the case
        // without copies.
        int32_t enemies = -1;
        const auto ticks = KelvaranFileManager::ParseWaveSpawnInfo(c.text, &enemies);
        ASSERT_TRUE(ticks) << c.text << ": " << ticks.error();
        // A parsed wave has 11 ticks even if nothing is placed, while "null" gives a list with no
        // ticks at all.
        ASSERT_EQ(ticks->size(), 11u);
        for (size_t tick = 0; tick < 11; ++tick)
            EXPECT_EQ(ticks->at(tick).size(), c.perTick[tick]) << c.text << " tick " << tick;
        EXPECT_EQ(enemies, c.enemies) << c.text;
    }
    const auto ticks = KelvaranFileManager::ParseWaveSpawnInfo("0/5/3/Enemy/1/2/4/5.5/UpLeft");
    EXPECT_EQ(ticks->at(5).at(0), (TickSpawnInfo{CharacterType::Enemy, 1, 2, 4, 5.5f, SpawnPositionType::UpLeft}));
    // In order: a negative start, a negative step, a missing position, an unknown type, a position
    // in the wrong case, and an empty text, which is not the same as "null".
    for (const char* bad : {"-1/1/1/Enemy/0/0/1/5/Up", "0/-1/3/Enemy/0/0/1/5/Up", "0/1/1/Enemy/0/0/1/5",
                            "0/1/1/Monster/0/0/1/5/Up", "0/1/1/Enemy/0/0/1/5/up", ""}) {
        EXPECT_FALSE(KelvaranFileManager::ParseWaveSpawnInfo(bad)) << bad;
    }
}

TEST(CellText, WavesOfHugeNumbersAreReadOrRefusedWithoutOverflow) {
    // A step past the wave's end places the first copy only (the next tick would overflow 32 bits).
    int32_t enemies = 0;
    const auto ticks = KelvaranFileManager::ParseWaveSpawnInfo("5/2147483647/3/Enemy/0/0/1/0/Center", &enemies);
    ASSERT_TRUE(ticks) << ticks.error();
    // The first copy is at tick 5, and 5 + 2147483647 no longer fits 32 bits, so the parser must
    // stop before adding. The total still counts all 3.
    EXPECT_EQ(ticks->at(5).size(), 1u);
    EXPECT_EQ(enemies, 3);
    // Each count x size fits 64 bits but three of them do not: the sum is checked as it grows.
    const std::string huge = "0/1/2147483647/Enemy/0/0/2147483647/0/Center";
    // One product is about 4.6e18, below the 64-bit limit of about 9.2e18; three together are
    // about 1.4e19. A check made only after the summing would see a wrapped number.
    const auto wrapped = KelvaranFileManager::ParseWaveSpawnInfo(huge + "," + huge + "," + huge);
    ASSERT_FALSE(wrapped);
    EXPECT_NE(wrapped.error().find("beyond 32 bits"), std::string::npos) << wrapped.error();
    // Every copy at one tick, two billion of them, would fill the memory.
    const auto crowded = KelvaranFileManager::ParseWaveSpawnInfo("0/0/2000000000/Enemy/0/0/0/0/Center");
    // The group size is 0, so the enemy total is 0 and passes the 32-bit check. Only the limit on
    // spawn orders refuses this text.
    ASSERT_FALSE(crowded);
    EXPECT_NE(crowded.error().find("more than 100000 spawn orders"), std::string::npos) << crowded.error();
}

TEST(CellText, QuestRewardsKeepEveryFurtherFieldAsTheExtra) {
    // Only the first two slashes separate fields. The rest is kept whole, commas included, so the
    // QuestionMark reward below can carry a list of rewards as its extra.
    EXPECT_EQ(*KelvaranFileManager::ParseQuestReward("Gold/100/a/b"), Reward(RewardType::Gold, 100, "a/b"));
    EXPECT_EQ(*KelvaranFileManager::ParseQuestReward("Gold/100"), Reward(RewardType::Gold, 100, ""));
    EXPECT_EQ(*KelvaranFileManager::ParseQuestReward("QuestionMark/1/Diamond/100,Gold/5"),
              Reward(RewardType::QuestionMark, 1, "Diamond/100,Gold/5"));
    EXPECT_FALSE(KelvaranFileManager::ParseQuestReward("Gold"));
    EXPECT_FALSE(KelvaranFileManager::ParseQuestReward("17/100"));  // quest rewards name their kind
    // Tutorial rewards are split at commas first and keep just the third field as extra: "x" stays
    // and "y" is dropped.
    EXPECT_EQ(*KelvaranFileManager::ParseTutorialRewards("Gold/1/x/y,Diamond/2"),
              (std::vector<Reward>{Reward(RewardType::Gold, 1, "x"), Reward(RewardType::Diamond, 2, "")}));
}

TEST(ProductIds, GiveTheSectionAndIndexTheyCountIn) {
    struct Case {
        const char* id;
        PurchaseSectionType section;
        int32_t index;
    };
    // Cash and pack IDs have rules of their own: cash numbers count from 1 and are stored from 0,
    // and packs go by name, an unknown one getting 0. Other IDs go by their prefix in exact case
    // and fall back to Product, as spa_001 does. CP_012_03 takes its index from the middle part.
    const Case cases[] = {
        {"kelvaran.cash.3", PurchaseSectionType::Gem, 2},
        {"kelvaran.cash.1", PurchaseSectionType::Gem, 0},
        {"kelvaran.pack.booster", PurchaseSectionType::Package, 7},
        {"kelvaran.pack.soul", PurchaseSectionType::Package, 8},
        {"kelvaran.pack.adfree", PurchaseSectionType::Package, 0},
        {"kelvaran.pack.other", PurchaseSectionType::Package, 0},
        {"FTD_000", PurchaseSectionType::PeriodicDaily, 0},
        {"CP_012_03", PurchaseSectionType::Product, 12},
        {"PRD_002", PurchaseSectionType::Product, 2},
        {"PPL_001", PurchaseSectionType::Product, 1},
        {"MON_011", PurchaseSectionType::Monetary, 11},
        {"SPA_005", PurchaseSectionType::SpecialAd, 5},
        {"SPD_001", PurchaseSectionType::SpecialDiamond, 1},
        {"SPH_000", PurchaseSectionType::SpecialHonorMedal, 0},
        {"FTM_002", PurchaseSectionType::PeriodicMonthly, 2},
        {"FTW_003", PurchaseSectionType::PeriodicWeekly, 3},
        {"PKG_008", PurchaseSectionType::Package, 8},
        {"spa_001", PurchaseSectionType::Product, 1},
    };
    for (const Case& c : cases) {
        const auto slot = Product::ParseProductId(c.id);
        ASSERT_TRUE(slot) << c.id;
        EXPECT_EQ(*slot, (ProductSlot{c.section, c.index})) << c.id;
        // The constructor must fill in the same section and index from the ID, since neither is
        // passed to it.
        const Product product(c.id, 0, PurchaseMethodType::Free, 0, PurchasePeriodType::Normal, 1, Reward(), 1.0f, {},
                              0);
        EXPECT_EQ(product.purchaseSectionType, c.section) << c.id;
        EXPECT_EQ(product.productIdx, c.index) << c.id;
    }
    // cash.0 would become index -1 and is refused. So are IDs with no number, with a letter in its
    // place, or with a negative one.
    for (const char* bad :
         {"kelvaran.cash.0", "kelvaran.cash", "kelvaran.cash.x", "kelvaran.pack", "PRD", "PRD_x", "PRD_-1", ""}) {
        EXPECT_FALSE(Product::ParseProductId(bad)) << bad;
    }
}

// W gives Weekly, R gives Repeat, and everything else tested is Daily: the S of GQS_010 and also
// "Q", which is too short to have a third character.
TEST(QuestIds, TheThirdCharacterGivesTheCategory) {
    EXPECT_EQ(Quest::CategoryOf("QSW_001"), QuestCategory::Weekly);
    EXPECT_EQ(Quest::CategoryOf("QSR_004"), QuestCategory::Repeat);
    EXPECT_EQ(Quest::CategoryOf("QSD_000"), QuestCategory::Daily);
    EXPECT_EQ(Quest::CategoryOf("GQS_010"), QuestCategory::Daily);
    EXPECT_EQ(Quest::CategoryOf("MPW_003"), QuestCategory::Weekly);
    EXPECT_EQ(Quest::CategoryOf("Q"), QuestCategory::Daily);
    const Quest quest("QSW_002", QuestType::AdWatched, 5, -1, Reward(RewardType::Diamond, 50), "");
    EXPECT_EQ(quest.questCategory, QuestCategory::Weekly);
}

TEST(Records, CopiesAreIndependent) {
    KelvaranSkill skill;
    skill.targetBuffSpecs = {BuffSpec{BuffType::CharacterStat, 13, 0, 2.0f, 0.3, true}};
    skill.attributes = {SynergyAttribute::Ice};
    skill.referenceIdx = 7;
    skill.dealingType = DealingType::HeroSpecial;
    // DeepCopy takes over the buffs and attributes but sets referenceIdx and dealingType back to
    // their defaults, so a caller that needs them must set them again.
    KelvaranSkill copy = skill.DeepCopy();
    EXPECT_EQ(copy.referenceIdx, 0);
    EXPECT_EQ(copy.dealingType, DealingType::BasicSkill);
    // The changes are added to the buff's present numbers, value first and then duration: 0.3 +
    // 0.2 = 0.5 and 2 + 1 = 3.
    copy.ModifyBuffSpec(BuffType::CharacterStat, 0.2, 1.0f);
    copy.attributes.push_back(SynergyAttribute::Sage);
    EXPECT_FLOAT_EQ(copy.targetBuffSpecs[0].buffDuration, 3.0f);
    EXPECT_DOUBLE_EQ(copy.targetBuffSpecs[0].buffValue, 0.5);
    // The original keeps its 2 seconds and its single attribute, so the two skills share neither
    // list.
    EXPECT_FLOAT_EQ(skill.targetBuffSpecs[0].buffDuration, 2.0f);
    EXPECT_EQ(skill.attributes.size(), 1u);
    copy.ModifyBuffSpec(BuffType::PlayerOnlyBuff, 1.0, 1.0f);  // no buff of that family: nothing
    EXPECT_FLOAT_EQ(copy.targetBuffSpecs[0].buffDuration, 3.0f);
}
