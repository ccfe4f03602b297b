#include "GameScenario.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranCharacterStatManagerPlayer.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/ServerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/MonetaryType.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/frame/PowerSaveManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/BattleWatch.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/assembly/KelvaranPopupManager.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class IdleBattle : public GameScenario {
protected:
    static BattleManager& Battle() { return BattleManager::Instance(); }
    static KelvaranLevelManager& Level() { return KelvaranLevelManager::Instance(); }
    static KelvaranPlayerManager& Party() { return KelvaranPlayerManager::Instance(); }
    static mpz_class Gold() { return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold); }
    bool InWaves() const {
        return Battle().currentBattleType == BattleType::Stage && Battle().currentBattleStatus == BattleStatus::BattleIng &&
               !Level().isStageBossTried;
    }
    bool InBossFight() const { return Level().isStageBossTried && BattleWatch::Instance().IsRunning(); }
};

// The leader takes the field with its followers; the waves come under the cap of 50 alive, kills
// pay gold and fill the stage bar.
TEST_F(IdleBattle, TheWavesComeUnderTheCapAndKillsPayGoldAndFillTheBar) {
    StartInBattle();
    ASSERT_TRUE(PlayUntil([this] { return InWaves(); }, 10.0));
    KelvaranCharacterPlayer* leader = Party().linkedPlayer();
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(leader->gameObject().activeInHierarchy());
    EXPECT_EQ(leader->transform().parent(), Battle().FieldLayer(BattleManager::kPlayerFieldLayer));
    // The leader's own base stats are in the stat hub, so the battle power counts them.
    EXPECT_TRUE(KelvaranSpecManager::Instance().HasBuff(KelvaranCharacterStatManagerPlayer::kBasicStatKey));
    EXPECT_GE(KelvaranSpecManager::Instance().battlePower, BigDecimal(1000));

    // Two heroes join: they come out behind the leader in a chain.
    Party().JoinCharacter(7, 1);
    Party().JoinCharacter(12, 2);
    ASSERT_EQ(Party().partyHeroes.size(), 2u);
    KelvaranPartyHero* first = Party().partyHeroes[0].Get();
    KelvaranPartyHero* second = Party().partyHeroes[1].Get();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_EQ(first->followTargetTransform(), &leader->transform());
    EXPECT_EQ(second->followTargetTransform(), &first->transform());

    const mpz_class goldBefore = Gold();
    int32_t mostAlive = 0;
    float bar = 0.0f;
    bool barRose = false;
    for (int second = 0; second < 40 && InWaves(); ++second) {
        Play(1.0);
        mostAlive = std::max(mostAlive, Level().currentEnemyCnt);
        barRose = barRose || Battle().currentProgress > bar;
        bar = std::max(bar, Battle().currentProgress);
    }
    EXPECT_GT(mostAlive, 0);
    // A tick is spawned whole once fewer than 50 stand, so the field never holds 50 and a tick more.
    EXPECT_LT(mostAlive, Kelvaran::CORE_CONFIG::MAX_ENEMY_ON_FIELD + 10);
    EXPECT_GT(narrator.battle().kills(), 0);
    EXPECT_GT(Gold(), goldBefore) << "kills pay gold";
    EXPECT_TRUE(barRose) << "kills fill the stage bar";
}

// A new player's first boss falls: the best stage rises to 2, which writes the save and uploads every
// table, and the battle goes on at stage 2. The game opened again on the device is at stage 2.
TEST_F(IdleBattle, TheFirstBossFallsWithinTwoMinutesAndTheBestStageIsSavedAndUploaded) {
    Engine::LogCapture log;
    StartInBattle();
    ASSERT_TRUE(PlayUntil([this] { return InWaves(); }, 10.0));
    bool bossFought = false;
    int64_t bossCame = -1;
    int64_t countdownStarted = -1;
    ASSERT_TRUE(PlayUntil(
        [&] {
            const int64_t frame = runtime().time().frameCount;
            if (Level().isStageBossTried && bossCame < 0) bossCame = frame;
            if (InBossFight() && countdownStarted < 0) countdownStarted = frame;
            if (InBossFight() && Battle().isBossUIShown && Level().bossEnemyTotalHealth > BigDecimal::Zero()) bossFought = true;
            return KelvaranPlayerManager::Instance().bestStage == 2;
        },
        120.0))
        << "stage 1 cleared within two minutes of battle";
    EXPECT_TRUE(bossFought);
    // The narrator times the fight from the boss's coming, its intro included, and says how far the countdown ran.
    const int64_t cleared = runtime().time().frameCount;
    ASSERT_GT(countdownStarted, bossCame) << "the intro comes before the countdown";
    EXPECT_TRUE(BattleNarrated(fmt::format("stage 1: boss beaten in {:.1f} s from its coming, ", (cleared - bossCame) / 60.0)))
        << narrator.battle().lines().back();
    EXPECT_FALSE(Battle().isStageFailed);
    ASSERT_TRUE(PlayUntil([this] { return InWaves() && Battle().currentBattleDifficulty == 2; }, 10.0)) << "on to stage 2";
    // The upload leaves once its save file is on disk, which takes longer than these frames of test.
    SaveAndLoadManager::Instance().Store().WaitForWrites();
    ASSERT_TRUE(PlayUntil(
        [&] {
            return log.Contains("UploadToServer Table Entries Shop PlayerInfoProgress PlayerInfoLevels PlayerInfoIdle "
                                "PlayerInfoEtc Metadata");
        },
        10.0));
    EXPECT_TRUE(log.Contains("SUCCESS 200"));

    Open();
    ASSERT_TRUE(PlayUntil([this] { return InWaves(); }, 120.0));
    EXPECT_EQ(Party().bestStage, 2);
    EXPECT_EQ(Battle().currentBattleDifficulty, 2);
}

// A boss too strong for the party outlasts the 20 seconds: the fight is lost and the stage's waves
// come back, with the clear guide; turning the retry on brings the boss again.
TEST_F(IdleBattle, ABossFightLostToTheTimerGoesBackToTheWavesAndTheRetryBringsTheBossAgain) {
    StartInBattle();
    ASSERT_TRUE(PlayUntil([] { return KelvaranLevelManager::Instance().isStageBossTried; }, 120.0));
    Level().currentEnemyHealthBase = Level().currentEnemyHealthBase * BigDecimal(1000000);
    ASSERT_TRUE(PlayUntil([this] { return InBossFight(); }, 5.0));
    const int64_t fightStart = runtime().time().frameCount;
    ASSERT_TRUE(PlayUntil([] { return BattleManager::Instance().currentBattleStatus == BattleStatus::BattleEnded; }, 25.0));
    EXPECT_NEAR((runtime().time().frameCount - fightStart) / 60.0, 20.0, 0.1) << "the timer ended it";
    EXPECT_TRUE(Battle().isStageFailed);
    EXPECT_EQ(Party().bestStage, 1);
    ASSERT_TRUE(PlayUntil([this] { return InWaves(); }, 10.0)) << "back to the waves";
    EXPECT_EQ(Battle().currentBattleDifficulty, 1);
    EXPECT_EQ(Battle().battleRepeatMode, BattleRepeatMode::RepeatMonsterOnly);
    ClearGuidePopup* guide = KelvaranPopupManager::Instance().clearGuidePopup.Get();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isOpen());
    // A minute without a touch may have put the game in power save; the player leaves it by its button.
    PowerSaveManager& powerSave = PowerSaveManager::Instance();
    if (powerSave.isPowerSaving) { ASSERT_TRUE(Tap(Engine::UIDriver::Require(powerSave.gameObject(), "PowerSaveOffButton"))); }
    // The player closes the guide by its button: a touch, which also puts the power save off for a while.
    Engine::GameObject& close = Engine::UIDriver::Require(guide->gameObject(), "CloseButton");
    ASSERT_TRUE(PlayUntil([&close] { return Engine::UIDriver::IsTappable(close); }, 5.0));
    ASSERT_TRUE(Tap(close));
    EXPECT_FALSE(guide->isOpen());
    Play(1.0);  // the in-game dimming lifts

    Engine::GameObject* repeat = Battle().hud.battleProgressRepeatButtonObj.Get();
    ASSERT_NE(repeat, nullptr);
    ASSERT_TRUE(Tap(*repeat));
    EXPECT_EQ(Battle().battleRepeatMode, BattleRepeatMode::RepeatRetryBoss);
    EXPECT_TRUE(PlayUntil([this] { return InBossFight(); }, 120.0)) << "the boss came again";
}

// The choices and counts the issue found broken: auto move is stored under the account, the offline
// gold counts the stage's enemies, and a character the field cannot take is not counted on it.
TEST_F(IdleBattle, AccountChoicesOfflineGoldAndFailedSpawns) {
    StartInBattle();
    const std::string account = ServerManager::Instance().myInDate;
    ASSERT_FALSE(account.empty());
    EXPECT_TRUE(session->settings().HasKey(account + "_AutoMoveEnabled"));
    EXPECT_TRUE(session->settings().HasKey(account + "_AutoSkillEnabled"));
    EXPECT_FALSE(session->settings().HasKey("_AutoMoveEnabled"));
    EXPECT_GT(OfflineRewardPopup::CalculateGoldAmount(60), 0);

    ASSERT_TRUE(PlayUntil([this] { return InWaves(); }, 10.0));
    const int32_t alive = Level().currentEnemyCnt;
    Level().SpawnEnemyCharacter(CharacterType::Enemy, 9999, {3.0f, 3.0f}, 1, false);
    EXPECT_EQ(Level().currentEnemyCnt, alive) << "a row the table lacks places nobody";
}

// A dungeon run the party cannot win: its 20 seconds run out, and the game goes back to the stage
// with the clear guide and the dungeon list opened at that dungeon.
TEST_F(IdleBattle, ALostDungeonRunReturnsToTheStageWithTheGuideAndTheDungeonList) {
    StartInBattle();
    ASSERT_TRUE(PlayUntil([this] { return InWaves(); }, 10.0));
    // As the dungeon list's entry does: the running battle ends by force, then the dungeon starts.
    BattleEvent::Trigger(BattleEventType::EndBattle, "");
    Battle().StartBattle(BattleType::Vault, 0, 1.5f);
    ASSERT_TRUE(PlayUntil([] { return BattleWatch::Instance().IsRunning(); }, 15.0)) << "the vault's boss came";
    EXPECT_TRUE(Battle().isBossUIShown);
    EXPECT_FALSE(Level().bossEnemyHealthList.empty());
    ASSERT_TRUE(PlayUntil([] { return BattleManager::Instance().currentBattleStatus == BattleStatus::BattleEnded; }, 25.0));
    EXPECT_TRUE(Battle().isStageFailed);
    EXPECT_TRUE(BattleNarrated("Vault 1: defeated (time ran out)")) << narrator.battle().lines().back();
    ASSERT_TRUE(PlayUntil([this] { return InWaves(); }, 10.0));
    EXPECT_EQ(Battle().currentBattleType, BattleType::Stage);
    KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
    ASSERT_TRUE(registry.clearGuidePopup && registry.dungeonSelectPopup);
    EXPECT_TRUE(registry.clearGuidePopup->isOpen());
    EXPECT_TRUE(registry.dungeonSelectPopup->isOpen());
    EXPECT_TRUE(registry.dungeonSelectPopup->IsDetailShown());
    EXPECT_EQ(registry.dungeonSelectPopup->currentDungeonType, DungeonType::Vault);
}

// After the third basic tutorial the game opens in the training battle: three dummies that never
// fall, no waves, and no auto move.
TEST_F(IdleBattle, TheTrainingBattleStandsThreeDummiesAndRefusesAutoMove) {
    StartInBattle();
    GuideTutorialManager::Instance().SetBasicTutorialIdx(3, true);
    SaveAndLoadManager::Instance().SyncData();
    Open();
    ASSERT_TRUE(PlayUntil([] { return BattleManager::Instance().currentBattleType == BattleType::Training; }, 120.0));
    Play(5.0);
    EXPECT_EQ(Level().currentEnemyCnt, 3);
    EXPECT_EQ(Battle().scareCrowCountString, "3 / 30");
    EXPECT_FALSE(Battle().isAutoMoveOn);
    Battle().EnableAutoMove(true);
    EXPECT_FALSE(Battle().isAutoMoveOn);
    Play(20.0);
    EXPECT_EQ(Level().currentEnemyCnt, 3) << "dummies take hits without falling";
    EXPECT_EQ(Party().bestStage, 1);
}

// A seeded run is a replay: the same seed plays the same battle.
TEST_F(IdleBattle, TheSameSeedPlaysTheSameRunTwice) {
    auto run = [this] {
        Open(7);
        PlayUntil([this] { return InWaves(); }, 120.0);
        Play(90.0);
        std::vector<std::string> lines = narrator.battle().lines();
        lines.push_back(Gold().get_str());
        lines.push_back(std::to_string(narrator.battle().kills()));
        session.reset();
        std::filesystem::remove_all(folder);
        return lines;
    };
    const std::vector<std::string> first = run();
    const std::vector<std::string> second = run();
    EXPECT_GT(first.size(), 5u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace Scenario
