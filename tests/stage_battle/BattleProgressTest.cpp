/*
 * Checks the battle manager's progress bar, its repeat button and its training dummies. Stage
 * tests set the battle fields directly through AtStage instead of starting a battle, then drive
 * the bar or the button. Toasts and boss tries end up as strings in one list, so a single
 * comparison shows what happened and that nothing else was recorded. The level manager reports a
 * boss try by a flag, which NoteBossTry picks up when a test calls it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/KelvaranLevelManager.h"

namespace Kelvaran::Core {
namespace {

struct BattleProgressTest : ::testing::Test {
    Engine::Runtime runtime;
    BattleManager& battle = runtime.activeScene().CreateGameObject("BattleManager").AddComponent<BattleManager>();
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    std::vector<std::string> calls;

    void SetUp() override {
        battle.SetServices({.showInfoToast = [this](std::string_view key) { calls.push_back(std::string(key)); }});
    }
    // The boss fight took over from the waves, as a call.
    void NoteBossTry() {
        // Stops the routine and clears the flag, so a boss try is noted once and a later call sees
        // only a new one.
        if (!level.isStageBossTried) return;
        calls.push_back("boss");
        level.StopLevelRoutine();
        level.isStageBossTried = false;
    }
    // Clears the max flag and the call list too, so several cases can run in one test.
    void AtStage(int32_t stage, int32_t best, int32_t bossOpened) {
        battle.currentBattleType = BattleType::Stage;
        battle.currentBattleDifficulty = stage;
        player.bestStage = best;
        player.bestBossOpened = bossOpened;
        battle.isBattleProgressMax = false;
        level.isStageBossTried = false;
        calls.clear();
    }
};

TEST_F(BattleProgressTest, FeverBarReachesMaxOnceAndOpensTheBossAtTheBestStage) {
    AtStage(12, 12, 11);
    battle.EnableFeverMode(true);
    // Fever counts fourfold: 0.1 shows 40, 0.25 fills the bar and 0.2 shows 80.
    battle.SetBattleProgress(0.1f);
    EXPECT_EQ(battle.battleProgressPercent, 40);
    EXPECT_FALSE(battle.isBattleProgressMax);
    battle.SetBattleProgress(0.25f);
    NoteBossTry();
    EXPECT_TRUE(battle.isBattleProgressMax);
    EXPECT_FLOAT_EQ(battle.currentProgress, 1.0f);
    EXPECT_EQ(player.bestBossOpened, 12);
    battle.SetBattleProgress(0.5f);  // still full: nothing more
    NoteBossTry();
    EXPECT_EQ(calls, (std::vector<std::string>{"boss"}));
    battle.SetBattleProgress(0.2f);
    EXPECT_FALSE(battle.isBattleProgressMax);
    EXPECT_EQ(battle.battleProgressPercent, 80);
}

TEST_F(BattleProgressTest, FullBarWithoutABossToOpen) {
    struct Case {
        int32_t stage, best, bossOpened;
    };
    // The last stage, a stage below the best one, and a boss already opened.
    for (const Case& c : std::vector<Case>{{3000, 3000, 2999}, {7, 12, 11}, {12, 12, 12}}) {
        AtStage(c.stage, c.best, c.bossOpened);
        battle.EnableFeverMode(false);
        // An amount over 1 still ends at a full bar, so it is the boss conditions alone that keep
        // these cases quiet.
        battle.SetBattleProgress(1.5f);
        NoteBossTry();
        EXPECT_TRUE(battle.isBattleProgressMax) << c.stage;
        EXPECT_TRUE(calls.empty()) << c.stage;
        EXPECT_EQ(player.bestBossOpened, c.bossOpened) << c.stage;
    }
}

TEST_F(BattleProgressTest, RepeatToggleTriesTheBossWhenTheSlainShareIsReached) {
    AtStage(12, 12, 12);
    // 5 of 10 slain is 50 percent, which meets a threshold of 50 but not the 60 set further down.
    level.targetTotalEnemyCnt = 10;
    level.currentSlayedEnemyCnt = 5;
    battle.SetTargetBossRetryPercentage(50, false);
    battle.isRepeatRetryBoss = false;
    battle.OnClickRepeatButton();
    NoteBossTry();
    EXPECT_EQ(battle.battleRepeatMode, BattleRepeatMode::RepeatRetryBoss);
    // The boss comes last because NoteBossTry runs after the click; the list does not show the
    // order inside the manager.
    EXPECT_EQ(calls, (std::vector<std::string>{"BATTLE_REPEAT_MODE_INFO_2", "boss"}));
    calls.clear();
    battle.OnClickRepeatButton();
    EXPECT_EQ(battle.battleRepeatMode, BattleRepeatMode::RepeatMonsterOnly);
    EXPECT_EQ(calls, (std::vector<std::string>{"BATTLE_REPEAT_MODE_INFO_1"}));
    calls.clear();
    battle.SetTargetBossRetryPercentage(60, false);
    battle.OnClickRepeatButton();
    NoteBossTry();
    EXPECT_EQ(calls, (std::vector<std::string>{"BATTLE_REPEAT_MODE_INFO_2"}));
}

TEST_F(BattleProgressTest, TrainingDummiesStopAtThirty) {
    std::vector<Engine::Vector2> dummies;
    KelvaranCharacter& dummy = runtime.activeScene().CreateGameObject("Dummy").AddComponent<KelvaranCharacter>();
    // One character stands in for all the dummies, since only the positions and the count matter
    // here.
    level.SetLinks({.spawnScareCrow = [&](Engine::Vector2 pos) {
        dummies.push_back(pos);
        return &dummy;
    }});
    battle.SetServices({.showErrorToast = [this](std::string_view key) { calls.push_back(std::string(key)); }});
    battle.StartBattle(BattleType::Training, 0, 1.5f);
    EXPECT_EQ(battle.currentBattleDifficulty, 1);
    ASSERT_EQ(dummies.size(), 3u);
    EXPECT_EQ(battle.scareCrowCountString, "3 / 30");
    // Three dummies stand at the start, so 27 more reach the limit exactly, without a toast.
    for (int i = 0; i < 27; ++i) battle.OnClickOnClickAddScareCrow();
    EXPECT_EQ(battle.scareCrowCountString, "30 / 30");
    EXPECT_TRUE(calls.empty());
    // The thirty-first is refused: no spawn, only the error toast.
    battle.OnClickOnClickAddScareCrow();
    EXPECT_EQ(dummies.size(), 30u);
    EXPECT_EQ(calls, (std::vector<std::string>{"PRODUCE_EXCEEDED"}));
    battle.OnClickRemoveAllScareCrow();
    EXPECT_EQ(level.currentEnemyCnt, 0);
    EXPECT_EQ(battle.scareCrowCountString, "0 / 30");
}

}  // namespace
}  // namespace Kelvaran::Core
