/*
 * Drives a BattleManager inside a small engine runtime, with its services replaced by functions
 * that note their calls in one list. A test sets the player's progress, starts a battle or
 * triggers a battle event, then checks the mode, the raised data events and the order of the noted
 * calls. The player and the holdings are process-wide instances, so the tests set the values they
 * depend on themselves, or measure differences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "support/DataEventRecorder.h"
#include "support/TestFolder.h"

namespace Kelvaran::Core {
namespace {

// Members are built in the order they are declared, and that order is needed: the battle object is
// created in the runtime's scene, and the store takes the path of the folder.
struct BattleManagerTest : ::testing::Test {
    Engine::Runtime runtime;
    TestSupport::TestFolder folder;
    Engine::SettingsStore store{folder.path};
    BattleManager& battle = runtime.activeScene().CreateGameObject("BattleManager").AddComponent<BattleManager>();
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    TestSupport::DataEventRecorder recorder;
    std::vector<std::string> calls;
    bool fading = false;

    void SetUp() override {
        // The functions read the fixture through this, so a test can switch fading between two
        // calls. Toasts, syncs and uploads share one list, which makes their order checkable as
        // well.
        battle.SetServices({.isFading = [this] { return fading; },
                            .isInGameFading = [] { return false; },
                            .showErrorToast = [this](std::string_view key) { calls.push_back("toast:" + std::string(key)); },
                            .syncData = [this] { calls.push_back("sync"); },
                            .uploadToServer = [this] { calls.push_back("upload"); },
                            .uploadToServerAllData = [this] { calls.push_back("uploadAll"); },
                            .getAccountKey = [] { return std::string("ACC"); },
                            .settingsStore = &store});
    }
};

TEST_F(BattleManagerTest, RetryPercentageIsClampedAndTheChoicesRaiseTheirEvents) {
    // Values are held within 10 to 100: 5 is raised to 10, 150 is lowered to 100, and both bounds
    // are kept as they are.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{5, 10}, {10, 10}, {55, 55}, {100, 100}, {150, 100}};
    for (const auto& [given, stored] : cases) {
        battle.SetTargetBossRetryPercentage(given, false);
        EXPECT_EQ(battle.targetBossRetryPercentage, stored) << given;
    }
    // With false as the second argument a change raises no event; the same setters called with
    // true raise one each.
    EXPECT_TRUE(recorder.events.empty());
    battle.SetTargetBossRetryPercentage(40, true);
    battle.SetIsRepeatRetryBoss(true, true);
    EXPECT_TRUE(battle.isRepeatRetryBoss);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyTargetBossRetryPercentage), 1u);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyIsRepeatRetryBoss), 1u);
}

TEST_F(BattleManagerTest, AutoChoicesAreStoredPerAccountAndAutoMoveIsRefusedInTraining) {
    battle.EnableAutoMove(false);
    battle.EnableAutoSkill(true);
    // The key begins with the account key, here "ACC". The default of -1 is neither off nor on, so
    // a value that was not stored cannot pass as 0.
    EXPECT_EQ(store.GetInt("ACC_AutoMoveEnabled", -1), 0);
    EXPECT_EQ(store.GetInt("ACC_AutoSkillEnabled", -1), 1);
    battle.StartBattle(BattleType::Training, 0, 1.5f);
    // A difficulty of 0 is raised to 1 when the battle starts.
    EXPECT_EQ(battle.currentBattleDifficulty, 1);
    calls.clear();
    battle.EnableAutoMove(true);
    EXPECT_FALSE(battle.isAutoMoveOn);
    EXPECT_EQ(store.GetInt("ACC_AutoMoveEnabled", -1), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"toast:CANNOT_USE_WHILE_TRAINING"}));
}

TEST_F(BattleManagerTest, StageStartRecordsTheLatestStageAndChoosesTheMode) {
    player.SetBestStage(40, false);
    player.SetBestBossOpened(40, false);
    battle.SetIsRepeatRetryBoss(true, false);
    TestSupport::BattleEventRecorder battles;
    // Stage 12 lies below the best stage 40, whose boss is already opened, so this is a repeat,
    // and the retry choice made above decides its mode.
    battle.StartBattle(BattleType::Stage, 12, 2.5f);
    EXPECT_EQ(player.latestStage, 12);
    EXPECT_EQ(recorder.Count(DataEventType::ModifyLatestStage), 1u);
    EXPECT_TRUE(battle.isStageAdjustShown);
    EXPECT_TRUE(battle.isGoToBestStageShown);
    EXPECT_EQ(battle.battleRepeatMode, BattleRepeatMode::RepeatRetryBoss);
    EXPECT_FALSE(battle.isBattleProgressShown);
    // With no battle canvas to wait for, the level routine starts the fight at once.
    EXPECT_EQ(battle.currentBattleStatus, BattleStatus::BattleIng);
    ASSERT_FALSE(battles.events.empty());
    EXPECT_EQ(battles.events.front().first, BattleEventType::InitBattle);
    EXPECT_EQ(calls, (std::vector<std::string>{"sync"}));
    EXPECT_EQ(KelvaranLevelManager::Instance().stageSpawnInfo.stageID, "STAGE_REAL_012") << "the level took stage 12";

    // A first try at the best stage after a fever clear of the stage before.
    player.SetBestStage(41, false);
    player.SetLastFeverStage(40, false);
    // The boss is still opened only up to 40, which makes 41 a first try. The last fever stage 40
    // comes right before it, so the fever goes on.
    battle.StartBattle(BattleType::Stage, 41, 2.5f);
    EXPECT_EQ(battle.battleRepeatMode, BattleRepeatMode::FirstTry);
    EXPECT_TRUE(battle.isStageFever);
    battle.StartBattle(BattleType::Stage, 3000, 2.5f);
    EXPECT_EQ(battle.battleRepeatMode, BattleRepeatMode::RepeatMonsterOnly);
    EXPECT_TRUE(battle.isKelvaranWarningShown);

    // Fever follows a last fever stage from 10 on.
    struct FeverCase {
        int32_t lastFever, stage;
        bool fever;
    };
    // In both cases the stage directly follows the last fever stage and is a first try. Only the
    // limit differs: 10 leads to fever on 11, while 9 gives none on 10.
    for (const FeverCase& c : {FeverCase{10, 11, true}, FeverCase{9, 10, false}}) {
        player.SetBestBossOpened(c.stage - 1, false);
        player.SetBestStage(c.stage, false);
        player.SetLastFeverStage(c.lastFever, false);
        battle.StartBattle(BattleType::Stage, c.stage, 2.5f);
        EXPECT_EQ(battle.battleRepeatMode, BattleRepeatMode::FirstTry) << c.stage;
        EXPECT_EQ(battle.isStageFever, c.fever) << "stage " << c.stage << " after a last fever stage of " << c.lastFever;
    }
}

TEST_F(BattleManagerTest, GoToNewStageRefusals) {
    player.SetBestStage(20, false);
    battle.StartBattle(BattleType::Stage, 20, 1.5f);
    BattleEvent::Trigger(BattleEventType::StartBattle);
    // 21 lies above the best stage of 20, and 0 lies below the first stage. The same request for
    // stage 5 is then refused during a fade and accepted after it.
    EXPECT_FALSE(battle.GoToNewStage(21));
    EXPECT_FALSE(battle.GoToNewStage(0));
    fading = true;
    EXPECT_FALSE(battle.GoToNewStage(5));
    fading = false;
    calls.clear();
    EXPECT_TRUE(battle.GoToNewStage(5));
    EXPECT_EQ(player.latestStage, 5);
    // The defeat brings the battle back at the new latest stage.
    EXPECT_EQ(battle.currentBattleDifficulty, 5);
    EXPECT_EQ(calls.front(), "sync");
    EXPECT_EQ(calls[1], "upload");
    // Once the battle has ended with a sign-out, even a stage within reach is refused.
    BattleEvent::Trigger(BattleEventType::EndBattle, "SIGN_OUT");
    EXPECT_FALSE(battle.GoToNewStage(3));
}

TEST_F(BattleManagerTest, StageClearPaysTraitPointsRaisesTheBestStageAndGoesOn) {
    struct Case {
        int32_t bestStage;
        int32_t traitPoints;
        std::vector<std::string> calls;
    };
    auto& holdings = KelvaranPropertyManager::Instance();
    // The points are a tenth of the stage, rounded down, but at least 1: 57 pays 5, 9 pays 1, 3000
    // pays 300. Clearing stage 1 uploads everything, later ones sync first and then upload, and at
    // 3000, where the best stage cannot rise, neither is called.
    const std::vector<Case> cases = {
        {1, 1, {"uploadAll"}},
        {9, 1, {"sync", "upload"}},
        {57, 5, {"sync", "upload"}},
        {3000, 300, {}},
    };
    for (const Case& c : cases) {
        player.SetBestStage(c.bestStage, false);
        player.SetBestBossOpened(c.bestStage, false);
        // Emptied first, so that a stamp found afterwards must come from this clear.
        player.SetBestStageUpdatedStampInForce("", false);
        battle.StartBattle(BattleType::Stage, c.bestStage, 1.5f);
        BattleEvent::Trigger(BattleEventType::StartBattle);
        // Starting a stage already notes a sync, which must not be counted as part of the clear.
        calls.clear();
        // The holdings keep their points from case to case, so the gain is measured and not the
        // total.
        const int32_t traitsBefore = holdings.GetItem(ItemType::TraitPoint);
        BattleEvent::Trigger(BattleEventType::EndBattle, "CLEAR");
        EXPECT_EQ(calls, c.calls) << c.bestStage;
        EXPECT_EQ(holdings.GetItem(ItemType::TraitPoint) - traitsBefore, c.traitPoints) << c.bestStage;
        EXPECT_EQ(player.bestStage, std::min(3000, c.bestStage + 1));
        EXPECT_EQ(player.bestStageUpdatedStamp.empty(), c.bestStage == 3000) << "a new best stage is stamped";
        EXPECT_EQ(battle.currentBattleStatus, BattleStatus::BattleEnded);
        // A little more than the one second before the next start. After 3000 the best stage stays
        // the same, so stage 3000 begins again.
        runtime.RunSeconds(1.1);
        EXPECT_EQ(battle.currentBattleDifficulty, player.bestStage) << "the next stage starts a second later";
    }
    EXPECT_EQ(BattleManager::GetClearTraitPoints(0), 1);
    EXPECT_EQ(BattleManager::GetClearTraitPoints(19), 1);
    EXPECT_EQ(BattleManager::GetClearTraitPoints(20), 2);
}

}  // namespace
}  // namespace Kelvaran::Core
