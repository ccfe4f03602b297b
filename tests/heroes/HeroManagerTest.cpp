/*
 * Checks the hero rules against fixed numbers: what a level costs, what spent levels and held
 * copies add up to, the totals over the owned heroes, the leader's effect and the passive buffs by
 * level. The tests run on the HeroesScene fixture, which supplies the managers over the shipped
 * data, so the expected values hold only for that data. Levels and copies go in through the
 * fixture's helpers; the hero manager, the synergy manager and the stat hub are then read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroesScene.h"

namespace HeroesTest {
namespace {

using HeroManagerTest = HeroesScene;

TEST_F(HeroManagerTest, LevelCostsAndTheirSums) {
    const std::vector<std::pair<int32_t, int32_t>> costs = {{0, 1},   {1, 1},   {8, 4},   {9, 10},  {19, 20},
                                                            {39, 40}, {40, 20}, {48, 20}, {58, 20}, {59, 60}};
    for (const auto& [level, cost] : costs) EXPECT_EQ(HeroManager::GetAmountToLevelUp(level), cost) << level;
    ASSERT_EQ(heroes->heroesExpPartialSumList.size(), 60u);
    // The cost of 1 at level 0 stays out of the sums: level 1 with 5 copies totals 5 in the next
    // test, not 6. Index 9 is what a hero of level 10 has spent, 30.
    EXPECT_EQ(heroes->heroesExpPartialSumList[9], 30);
    EXPECT_EQ(heroes->heroMaxExp, 920);
}

TEST_F(HeroManagerTest, TotalExperienceAndAttributePower) {
    struct Case {
        int32_t level;
        int32_t held;
        int32_t total;
    };
    for (const Case& c : std::vector<Case>{{0, 4, 4}, {1, 5, 5}, {10, 0, 30}, {60, 0, 920}}) {
        SetLevel(3, c.level);
        SetCopies(3, c.held);
        EXPECT_EQ(heroes->GetHeroCurrentTotalExp(3), c.total) << c.level;
    }
    EXPECT_FLOAT_EQ(HeroManager::GetAttributePower(0), 0.2f);
    EXPECT_FLOAT_EQ(HeroManager::GetAttributePower(1), 0.2f);
    EXPECT_FLOAT_EQ(HeroManager::GetAttributePower(60), 0.79f);
}

// Heroes 1 to 10 are Assassins of the ten elements in order; 24 (the starting leader) is a Water Sage.
TEST_F(HeroManagerTest, TotalsCountOnlyOwnedHeroesByTheirRosterCells) {
    // The starting leader goes to level 0 so that only heroes 1, 2 and 11 count: 5 + 10 + 3 = 18,
    // of which Earth has 5 + 3 and Assassin 5 + 10.
    SetLevel(24, 0);
    SetLevel(1, 5);
    SetLevel(2, 10);
    SetLevel(11, 3);  // Earth Warrior
    SetCopies(4, 50);  // copies without a level count nowhere
    heroes->UpdateHeroesTotalLevel();
    heroes->RecalculateTotalLevelsPerAttribute();
    heroes->RecalculateCountsPerAttribute();
    heroes->ReCalculateHeroesPerSummonPoolCount();
    EXPECT_EQ(heroes->heroesTotalLevel, 18);
    EXPECT_EQ(heroes->heroesTotalLevelEachAttribute[static_cast<int>(A::Earth)], 8);
    EXPECT_EQ(heroes->heroesTotalLevelEachAttribute[static_cast<int>(A::Assassin)], 15);
    EXPECT_EQ(heroes->heroesCountEachAttribute[static_cast<int>(A::Assassin)], 2);
    EXPECT_EQ(heroes->heroesCountEachAttribute[static_cast<int>(A::Warrior)], 1);
    // The expected number is read from the asset table, so the check holds whichever pools these
    // heroes belong to; pool 0 means none and has to stay at zero.
    int32_t pooled = 0;
    for (int32_t hero : {1, 2, 11})
        if (KelvaranAssetManager::Instance().GetHeroPoolNumber(hero) > 0) ++pooled;
    int32_t counted = 0;
    for (int32_t n : heroes->heroesPerSummonPool) counted += n;
    EXPECT_EQ(counted, pooled);
    EXPECT_EQ(heroes->heroesPerSummonPool[0], 0);
    EXPECT_EQ(roster->heroesTotalLevelText->text,
              "Tester " + KelvaranTools::GetLocalizedString("General", "HEROES_TOTAL_LEVEL", 18));
}

TEST_F(HeroManagerTest, LeaderEffectRegistersTheLeadersTwoAttributesAndTakesItsMaxSynergy) {
    synergy->AddSynergy(A::Sage, 5);  // with the leader's one, exactly the last threshold (6)
    heroes->ApplyLeaderEffect();
    const std::vector<SpecBuff>* registered = hub->GetBuffs("LEADER_EFFECT");
    ASSERT_NE(registered, nullptr);
    ASSERT_EQ(registered->size(), 2u);
    // The 4 is Water, the leader's element, and the entry adds 1 to that attribute's count.
    EXPECT_EQ((*registered)[0], (SpecBuff{BuffType::SynergyAttributeCount, 4, -1, BigDecimal(1), SpecBuffCalcType::Add}));
    EXPECT_EQ((*registered)[1].enumIdx, static_cast<int>(A::Sage));
    EXPECT_EQ(synergy->GetAttributeCount(A::Water), 1);
    EXPECT_EQ(synergy->maxSynergyClass, A::Sage);
    EXPECT_EQ(synergy->maxSynergyElem, A::All);  // 1 is below Water's last step
}

TEST_F(HeroManagerTest, TierPassiveAndAMissingSpecListFailSoftly) {
    // Levels 9 and 10, and 59 and 60, lie on either side of a tier change; level 0 already has the
    // first value.
    const std::vector<std::pair<int32_t, double>> cases = {{0, 0.03}, {9, 0.05}, {10, 0.07}, {59, 0.15}, {60, 0.20}};
    for (const auto& [level, value] : cases) {
        const auto buffs = heroes->GetCurrentHeroPassiveSpecBuffs(3, level);
        ASSERT_EQ(buffs.size(), 1u);
        EXPECT_NEAR(buffs[0].buffValue.ToDouble(), value, 1e-9) << level;
        EXPECT_EQ(buffs[0].calcType, SpecBuffCalcType::Multiply);
    }
    EXPECT_TRUE(heroes->GetCurrentHeroAttributePassiveSpecBuffs(200, 5).empty());
    const auto power = heroes->GetCurrentHeroAttributePassiveSpecBuffs(24, 60);
    ASSERT_EQ(power.size(), 2u);
    EXPECT_NEAR(power[0].buffValue.ToDouble(), 0.79, 1e-6);
}

}  // namespace
}  // namespace HeroesTest
