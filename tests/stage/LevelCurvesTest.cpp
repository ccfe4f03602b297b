/*
 * Pins the numbers behind stage progression: gold, enemy health, stage grade, enemy level and
 * enemy count. The checks call static functions of KelvaranLevelManager with hand-picked levels
 * and create no runtime, except the kill-gold case, which fills a gold table in the asset manager
 * and goes through the manager instance. Stage enemy counts are set through a static call, so the
 * check that fills them also empties them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/stage/KelvaranLevelManager.h"

namespace Kelvaran::Core {
namespace {

TEST(LevelCurves, GoldCurve) {
    const std::vector<std::pair<int32_t, int>> cases = {{0, 100}, {1, 101}, {2, 103}, {3, 104}, {10, 115}, {100, 438}};
    for (const auto& [level, gold] : cases) EXPECT_EQ(KelvaranLevelManager::CalculateGoldByLevelForCsv(level), gold) << level;
}

TEST(LevelCurves, StepFactorJumpsAtItsThresholds) {
    auto s = [](int32_t k) { return KelvaranLevelManager::GetBaseStepFactorByLevel(k).ToDouble(); };
    // Growth is about 2 percent per step with extra jumps on top: 4 x 1.02^2 = 4.1616 at step 2,
    // then 4.1616 x 1.02 x 5 = 21.22416 at step 3.
    EXPECT_DOUBLE_EQ(s(1), 4.0);
    EXPECT_NEAR(s(2), 4.1616, 1e-9);
    EXPECT_NEAR(s(3), 21.22416, 1e-9);
    EXPECT_NEAR(s(6) / s(5), 2.25 * 1.02, 1e-9);
}

// The health curve the enemy-health table is written from (scripts/kelvaran_data/curves.py holds the
// same formula): step levels, each level's midpoint rule and the thresholds far up.
TEST(LevelCurves, HealthCurve) {
    auto h = [](int32_t k) { return KelvaranLevelManager::GetEnemyHealthBaseForCsvInner(k).ToDouble(); };
    auto level = [](int32_t l) { return KelvaranLevelManager::GetEnemyHealthBaseForCsv(l).ToDouble(); };
    EXPECT_EQ(KelvaranLevelManager::GetEnemyHealthBaseForCsv(1), BigDecimal(300));
    const std::vector<std::pair<int32_t, double>> steps = {{2, 3089.8303596152333}, {5, 403325.14535894416},
                                                           {8, 36912853.983493459}, {15, 13233496308.603802},
                                                           {25, 197775659385.21265}, {51, 665675192954455.36},
                                                           {150, 18066163350295845262.0}};
    // The double factors enter BigDecimal with fifteen significant digits, so far levels agree to 1e-9.
    for (const auto& [k, value] : steps) EXPECT_NEAR(h(k) / value, 1.0, 1e-9) << k;
    // Step k sits on level 2k - 1 and an even level takes the mean of its neighbours: level 3 is
    // step 2, level 102 averages steps 51 and 52.
    EXPECT_NEAR(level(2), (300.0 + h(2)) / 2.0, 1e-9);
    EXPECT_NEAR(level(3), h(2), 1e-9);
    EXPECT_NEAR(level(102), (h(51) + h(52)) / 2.0, h(51) * 1e-9);
}

TEST(LevelCurves, StageGradesAndEnemyLevels) {
    // Stage 1 is alone in grade 0, while zero and negative stages get grade 1.
    const std::vector<std::pair<int32_t, int32_t>> grades = {{-3, 1}, {0, 1}, {1, 0},   {2, 1},    {4, 1},   {5, 2},
                                                             {9, 2},  {10, 3}, {49, 3}, {50, 4},  {999, 9}, {3000, 10}};
    for (const auto& [stage, grade] : grades) EXPECT_EQ(KelvaranLevelManager::GetStageGrade(stage), grade) << stage;
    EXPECT_EQ(KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Mine, 0), 10);
    EXPECT_EQ(KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Vault, 3), 80);
    EXPECT_EQ(KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Sanctuary, 1), 100000);
    // The index is the grade: stage 1 has grade 0 and reads 30, stage 3 has grade 1 and reads 20.
    KelvaranLevelManager::SetStageEnemyCounts({30, 20});
    EXPECT_EQ(KelvaranLevelManager::GetStageEnemyCount(1), 30);
    EXPECT_EQ(KelvaranLevelManager::GetStageEnemyCount(3), 20);
    EXPECT_EQ(KelvaranLevelManager::GetStageEnemyCount(500), 0);  // a grade the table does not have
    KelvaranLevelManager::SetStageEnemyCounts({});
}

TEST(LevelCurves, KillGoldReadsTheLetterUnitTable) {
    Engine::Runtime runtime;
    ASSERT_TRUE(KelvaranAssetManager::Instance().SetEnemyGoldList({"100", "1.5a", "2.25b"}));
    const auto& levels = KelvaranLevelManager::Instance();
    // 1.5a reads as 1500 and 2.25b as 2250000, so b is a thousand times a; the flag makes the
    // result a hundredfold.
    EXPECT_EQ(levels.CalculateGoldByLevelInForce(1, false), 1500);
    EXPECT_EQ(levels.CalculateGoldByLevelInForce(1, true), 150000);
    EXPECT_EQ(levels.CalculateGoldByLevelInForce(2, false), 2250000);
    EXPECT_EQ(levels.CalculateGoldByLevelInForce(-1, false), 100);  // the curve at level 0
}

}  // namespace
}  // namespace Kelvaran::Core
