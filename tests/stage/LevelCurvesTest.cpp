#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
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
    EXPECT_DOUBLE_EQ(s(1), 4.0);
    EXPECT_NEAR(s(2), 4.1616, 1e-9);
    EXPECT_NEAR(s(3), 21.22416, 1e-9);
    EXPECT_NEAR(s(6) / s(5), 2.25 * 1.02, 1e-9);
}

TEST(LevelCurves, StageGradesAndEnemyLevels) {
    const std::vector<std::pair<int32_t, int32_t>> grades = {{-3, 1}, {0, 1}, {1, 0},   {2, 1},    {4, 1},   {5, 2},
                                                             {9, 2},  {10, 3}, {49, 3}, {50, 4},  {999, 9}, {3000, 10}};
    for (const auto& [stage, grade] : grades) EXPECT_EQ(KelvaranLevelManager::GetStageGrade(stage), grade) << stage;
    EXPECT_EQ(KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Mine, 0), 10);
    EXPECT_EQ(KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Vault, 3), 80);
    EXPECT_EQ(KelvaranLevelManager::GetEnemyLevelByDifficulty(DungeonType::Sanctuary, 1), 100000);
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
    EXPECT_EQ(levels.CalculateGoldByLevelInForce(1, false), 1500);
    EXPECT_EQ(levels.CalculateGoldByLevelInForce(1, true), 150000);
    EXPECT_EQ(levels.CalculateGoldByLevelInForce(2, false), 2250000);
    EXPECT_EQ(levels.CalculateGoldByLevelInForce(-1, false), 100);  // the curve at level 0
}

}  // namespace
}  // namespace Kelvaran::Core
