#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "support/SynergyTable.h"

namespace Kelvaran::Core {
namespace {

using A = SynergyAttribute;

struct HeroManagerTest : ::testing::Test {
    Engine::Runtime runtime;
    HeroManager& heroes = HeroManager::Instance();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();

    void SetLevel(int32_t hero, int32_t level) { holdings.SetPropertyLevel(PropertyType::Hero, hero, level, false, false); }
    void SetAmount(int32_t hero, int32_t copies) { holdings.SetPropertyAmount(PropertyType::Hero, hero, copies, false); }

    void SetUp() override {
        SetLevel(24, 0);  // a new account's leader starts at level 1
        heroes.SetServices({.getHeroAttributes = [](int32_t h) { return std::vector<A>{A::Fire, h % 2 ? A::Sage : A::Knight}; },
                            .getHeroPoolNumber = [](int32_t h) { return h % 7; }});
    }
};

TEST_F(HeroManagerTest, LevelCostsAndTheirSums) {
    const std::vector<std::pair<int32_t, int32_t>> costs = {{0, 1},   {1, 1},   {8, 4},   {9, 10},  {19, 20},
                                                            {39, 40}, {40, 20}, {48, 20}, {58, 20}, {59, 60}};
    for (const auto& [level, cost] : costs) EXPECT_EQ(HeroManager::GetAmountToLevelUp(level), cost) << level;
    ASSERT_EQ(heroes.heroesExpPartialSumList.size(), 60u);
    EXPECT_EQ(heroes.heroesExpPartialSumList[9], 30);
    EXPECT_EQ(heroes.heroMaxExp, 920);
}

TEST_F(HeroManagerTest, TotalExperienceAndAttributePower) {
    struct Case {
        int32_t level;
        int32_t held;
        int32_t total;
    };
    for (const Case& c : std::vector<Case>{{0, 4, 4}, {1, 5, 5}, {10, 0, 30}, {60, 0, 920}}) {
        SetLevel(3, c.level);
        SetAmount(3, c.held);
        EXPECT_EQ(heroes.GetHeroCurrentTotalExp(3), c.total) << c.level;
    }
    EXPECT_FLOAT_EQ(HeroManager::GetAttributePower(0), 0.2f);
    EXPECT_FLOAT_EQ(HeroManager::GetAttributePower(1), 0.2f);
    EXPECT_FLOAT_EQ(HeroManager::GetAttributePower(60), 0.79f);
}

TEST_F(HeroManagerTest, TotalsCountOnlyOwnedHeroes) {
    SetLevel(1, 5);
    SetLevel(2, 10);
    SetLevel(7, 3);
    SetAmount(4, 50);  // copies without a level count nowhere
    heroes.UpdateHeroesTotalLevel();
    heroes.RecalculateTotalLevelsPerAttribute();
    heroes.RecalculateCountsPerAttribute();
    heroes.ReCalculateHeroesPerSummonPoolCount();
    EXPECT_EQ(heroes.heroesTotalLevel, 18);
    EXPECT_EQ(heroes.heroesTotalLevelEachAttribute[static_cast<int>(A::Fire)], 18);
    EXPECT_EQ(heroes.heroesTotalLevelEachAttribute[static_cast<int>(A::Sage)], 8);  // heroes 1 and 7
    EXPECT_EQ(heroes.heroesTotalLevelEachAttribute[static_cast<int>(A::Knight)], 10);
    EXPECT_EQ(heroes.heroesCountEachAttribute[static_cast<int>(A::Fire)], 3);
    EXPECT_EQ(heroes.heroesPerSummonPool, (std::vector<int32_t>{0, 1, 1, 0, 0, 0, 0}));  // hero 7 is in pool 0
}

TEST_F(HeroManagerTest, LeaderEffectRegistersTheLeadersTwoAttributesAndTakesItsMaxSynergy) {
    heroes.SetServices({.getHeroAttributes = [](int32_t) { return std::vector<A>{A::Water, A::Knight}; }});
    auto& synergy = KelvaranSynergyManager::Instance();
    synergy.SetServices({.getSynergyInfo = [](A a) { return TestSupport::SynergyWithSteps(a, {1, 3}); }});
    synergy.AddSynergy(A::Knight, 2);
    KelvaranPlayerManager::Instance().SetCharacterNameType({12, 0, 0}, false);
    heroes.ApplyLeaderEffect();
    const std::vector<SpecBuff>* registered = KelvaranSpecManager::Instance().GetBuffs("LEADER_EFFECT");
    ASSERT_NE(registered, nullptr);
    ASSERT_EQ(registered->size(), 2u);
    EXPECT_EQ((*registered)[0], (SpecBuff{BuffType::SynergyAttributeCount, 4, -1, BigDecimal(1), SpecBuffCalcType::Add}));
    EXPECT_EQ((*registered)[1].enumIdx, 18);
    EXPECT_EQ(synergy.maxSynergyClass, A::Knight);  // 1 + 2 is exactly the last threshold
    EXPECT_EQ(synergy.maxSynergyElem, A::All);      // 1 is below it
}

TEST_F(HeroManagerTest, TierPassiveAndAMissingSpecListFailSoftly) {
    const std::vector<std::pair<int32_t, double>> cases = {{0, 0.03}, {9, 0.05}, {10, 0.07}, {59, 0.15}, {60, 0.20}};
    for (const auto& [level, value] : cases) {
        const auto buffs = heroes.GetCurrentHeroPassiveSpecBuffs(3, level);
        ASSERT_EQ(buffs.size(), 1u);
        EXPECT_NEAR(buffs[0].buffValue.ToDouble(), value, 1e-9) << level;
        EXPECT_EQ(buffs[0].calcType, SpecBuffCalcType::Multiply);
    }
    EXPECT_TRUE(heroes.GetCurrentHeroAttributePassiveSpecBuffs(200, 5).empty());
}

}  // namespace
}  // namespace Kelvaran::Core
