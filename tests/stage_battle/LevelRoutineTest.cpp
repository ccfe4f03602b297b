/*
 * Runs a stage's enemy waves on simulated time and checks when spawn ticks fire, when they wait
 * and when the boss takes over. The fixture gives the level manager a wave plan and stands in for
 * the spawner, so a spawn shows up as a tick number in a list, while the level keeps its own
 * counts of living and slain enemies. A test alternates between advancing the runtime and
 * reporting deaths through Kill, because the routine reacts to both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/KelvaranLevelManager.h"

namespace Kelvaran::Core {
namespace {

struct LevelRoutineTest : ::testing::Test {
    Engine::Runtime runtime;
    BattleManager& battle = runtime.activeScene().CreateGameObject("BattleManager").AddComponent<BattleManager>();
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    KelvaranCharacter& standing = runtime.activeScene().CreateGameObject("Standing").AddComponent<KelvaranCharacter>();
    std::vector<int32_t> spawnedIndices;
    int32_t buffItems = 0;

    void SetUp() override {
        // Called once per enemy, with the plan's spawnIndex arriving as index, so tick 0 adds
        // thirty zeros to the list. One character stands for them all, since the tests read counts
        // and not the enemies themselves.
        level.SetLinks({.spawnEnemyCharacter = [this](CharacterType, int32_t index, Engine::Vector2, int32_t, bool,
                                                      FacingDirection) {
                            spawnedIndices.push_back(index);
                            return &standing;
                        },
                        .createBuffItem = [this](BuffItemType, Engine::Vector2) { ++buffItems; },
                        .basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; }});
        GuideTutorialManager::Instance().currentBasicTutorialIdx = 30;
        battle.SetServices({.basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; }});
        battle.currentBattleType = BattleType::Stage;
        battle.currentBattleDifficulty = 5;
        // The stage being fought is also the best stage, so bestBossOpened decides whether its
        // boss may be fought: 5 means opened, 4 means not yet.
        player.bestStage = 5;
        player.bestBossOpened = 5;
        battle.battleRepeatMode = BattleRepeatMode::RepeatMonsterOnly;
        // Ticks 0 and 1 bring 30 each, ticks 2 to 10 one each, the tick number as the record.
        StageSpawnInfo plan;
        for (int32_t t = 0; t < StageSpawnInfo::kTicksPerWave; ++t) {
            plan.normalSpawnInfo.push_back({TickSpawnInfo{.characterType = CharacterType::Enemy, .spawnIndex = t,
                                                          .spawnSize = t < 2 ? 30 : 1}});
        }
        level.stageSpawnInfo = plan;
    }
    // A death is two separate counter changes: the living count governs waiting and the next pass,
    // the slain count the share needed for the boss. n is a copy, so Kill(level.currentEnemyCnt)
    // runs its full length while that count falls to zero.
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
    // The target covers the whole planned pass, 30 + 30 + 9 single spawns, although one tick has
    // fired so far.
    EXPECT_EQ(level.targetTotalEnemyCnt, 69);
    EXPECT_EQ(Spawned(0), 30);
    runtime.RunSeconds(1.0);
    EXPECT_EQ(level.currentEnemyCnt, 60);  // 30 alive before the tick: spawned whole past the cap
    runtime.RunSeconds(3.0);
    EXPECT_EQ(Spawned(2), 0);  // 60 alive: the next tick waits
    // 60 - 20 leaves 40 alive, which is few enough for the held tick to fire within 0.1 s.
    Kill(20);
    runtime.RunSeconds(0.1);
    EXPECT_EQ(Spawned(2), 1);
    runtime.RunSeconds(10.0);
    EXPECT_EQ(Spawned(10), 1);
    EXPECT_EQ(Spawned(0), 30);  // field not empty: no second pass yet
    // 40 alive plus the nine single spawns makes 49. With the 20 before, 69 are slain, and the
    // emptied field lets tick 0 bring its 30 again.
    Kill(level.currentEnemyCnt);
    runtime.RunSeconds(0.1);
    EXPECT_EQ(Spawned(0), 60);
    EXPECT_EQ(level.currentSlayedEnemyCnt, 69);  // kept across passes
    EXPECT_GE(buffItems, 7);  // one every 2 s since the fight started
    EXPECT_FALSE(level.isStageBossTried);
}

TEST_F(LevelRoutineTest, TheBossTakesOverWhenTheModeAllowsIt) {
    struct Case {
        BattleRepeatMode mode;
        // 30 * 100 / 69 is about 43.5, so a share of 43 is met and 44 is not. FirstTry reaches the
        // boss even with a share of 100, so the share does not bind that mode.
        int32_t retryShare;
        bool bossOpened;  // the boss of the best stage may be fought (opened, the bar shown)
        bool bossTried;
    };
    // 30 of 69 slain after the first tick: 43 per cent.
    const std::vector<Case> cases = {{BattleRepeatMode::FirstTry, 100, true, true},
                                     {BattleRepeatMode::RepeatRetryBoss, 40, true, true},
                                     {BattleRepeatMode::RepeatRetryBoss, 43, true, true},
                                     {BattleRepeatMode::RepeatRetryBoss, 44, true, false},
                                     {BattleRepeatMode::RepeatRetryBoss, 10, false, false},
                                     {BattleRepeatMode::RepeatMonsterOnly, 10, true, false}};
    for (const Case& c : cases) {
        spawnedIndices.clear();
        // The cases share one level manager and slay 30 more each time, so the 44 per cent case
        // holds only if the slain count starts over between them.
        BattleEvent::Trigger(BattleEventType::InitBattle);
        level.isStageBossTried = false;
        battle.battleRepeatMode = c.mode;
        battle.targetBossRetryPercentage = c.retryShare;
        player.bestBossOpened = c.bossOpened ? 5 : 4;
        battle.isBattleProgressShown = true;
        level.StartLevelRoutine();
        runtime.RunSeconds(0.3);
        Kill(30);
        runtime.RunSeconds(1.0);
        EXPECT_EQ(level.isStageBossTried, c.bossTried) << static_cast<int>(c.mode) << " " << c.retryShare;
        runtime.RunSeconds(2.0);
        // The boss replaces the rest of the waves, so tick 1 shows up exactly where no boss was
        // tried.
        EXPECT_EQ(Spawned(1) > 0, !c.bossTried) << static_cast<int>(c.mode);
        level.StopLevelRoutine();
    }
}

}  // namespace
}  // namespace Kelvaran::Core
