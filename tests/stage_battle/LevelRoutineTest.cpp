#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
#include "game/stage/BattleManager.h"
#include "game/stage/KelvaranLevelManager.h"

namespace Kelvaran::Core {
namespace {

struct LevelRoutineTest : ::testing::Test {
    Engine::Runtime runtime;
    BattleManager& battle = runtime.activeScene().CreateGameObject("BattleManager").AddComponent<BattleManager>();
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    std::vector<int32_t> spawnedIndices;
    int32_t buffItems = 0;
    int32_t bossStarts = 0;
    bool bossAllowed = false;

    void SetUp() override {
        level.SetLinks({.spawnEnemyCharacter = [this](CharacterType, int32_t index, Engine::Vector2, int32_t,
                                                      bool) { spawnedIndices.push_back(index); },
                        .createBuffItem = [this](BuffItemType, Engine::Vector2) { ++buffItems; },
                        .canTryStageBoss = [this] { return bossAllowed; },
                        .startStageBossRoutine = [this] { ++bossStarts; }});
        battle.currentBattleType = BattleType::Stage;
        battle.battleRepeatMode = BattleRepeatMode::RepeatMonsterOnly;
        // Ticks 0 and 1 bring 30 each, ticks 2 to 10 one each, the tick number as the record.
        StageSpawnInfo plan;
        for (int32_t t = 0; t < StageSpawnInfo::kTicksPerWave; ++t) {
            plan.normalSpawnInfo.push_back({TickSpawnInfo{.characterType = CharacterType::Enemy, .spawnIndex = t,
                                                          .spawnSize = t < 2 ? 30 : 1}});
        }
        level.stageSpawnInfo = plan;
    }
    void Kill(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            level.ModifyEnemyCnt(-1);
            level.ModifyCurrentSlayedEnemyCnt(1);
        }
    }
    int32_t Spawned(int32_t tick) const {
        return static_cast<int32_t>(std::count(spawnedIndices.begin(), spawnedIndices.end(), tick));
    }
};

TEST_F(LevelRoutineTest, TicksWaitForTheCapAndRepeatOnAnEmptyField) {
    level.StartLevelRoutine();
    runtime.RunSeconds(0.1);
    EXPECT_TRUE(spawnedIndices.empty());  // the intro settles first
    EXPECT_EQ(battle.currentBattleStatus, BattleStatus::BattleIng);
    runtime.RunSeconds(0.3);
    EXPECT_EQ(level.targetTotalEnemyCnt, 69);
    EXPECT_EQ(Spawned(0), 30);
    runtime.RunSeconds(1.0);
    EXPECT_EQ(level.currentEnemyCnt, 60);  // 30 alive before the tick: spawned whole past the cap
    runtime.RunSeconds(3.0);
    EXPECT_EQ(Spawned(2), 0);  // 60 alive: the next tick waits
    Kill(20);
    runtime.RunSeconds(0.1);
    EXPECT_EQ(Spawned(2), 1);
    runtime.RunSeconds(10.0);
    EXPECT_EQ(Spawned(10), 1);
    EXPECT_EQ(Spawned(0), 30);  // field not empty: no second pass yet
    Kill(level.currentEnemyCnt);
    runtime.RunSeconds(0.1);
    EXPECT_EQ(Spawned(0), 60);
    EXPECT_EQ(level.currentSlayedEnemyCnt, 69);  // kept across passes
    EXPECT_GE(buffItems, 7);  // one every 2 s since the fight started
    EXPECT_EQ(bossStarts, 0);
}

TEST_F(LevelRoutineTest, TheBossTakesOverWhenTheModeAllowsIt) {
    struct Case {
        BattleRepeatMode mode;
        int32_t slainTarget;  // retry share
        int32_t bossStarts;
    };
    const std::vector<Case> cases = {{BattleRepeatMode::FirstTry, 100, 1},
                                     {BattleRepeatMode::RepeatRetryBoss, 40, 1},
                                     {BattleRepeatMode::RepeatRetryBoss, 50, 0},
                                     {BattleRepeatMode::RepeatMonsterOnly, 10, 0}};
    for (const Case& c : cases) {
        bossStarts = 0;
        spawnedIndices.clear();
        BattleEvent::Trigger(BattleEventType::InitBattle);
        battle.battleRepeatMode = c.mode;
        battle.targetBossRetryPercentage = c.slainTarget;
        bossAllowed = true;
        level.StartLevelRoutine();
        runtime.RunSeconds(0.3);
        Kill(30);  // 30 of 69 slain: 43 per cent
        runtime.RunSeconds(1.0);
        EXPECT_EQ(bossStarts, c.bossStarts) << static_cast<int>(c.mode) << " " << c.slainTarget;
        runtime.RunSeconds(2.0);
        EXPECT_EQ(Spawned(1) > 0, c.bossStarts == 0) << static_cast<int>(c.mode);
        level.StopLevelRoutine();
    }
}

}  // namespace
}  // namespace Kelvaran::Core
