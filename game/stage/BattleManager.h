#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Vector2.h"
#include "game/frame/BattleType.h"
#include "game/stage/BattleRepeatMode.h"
#include "game/stage/BattleStatus.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class SettingsStore;
}

namespace Kelvaran::Core {

// Starts every battle kind, follows its phases through the battle events, settles a stage clear
// (trait points, the best stage and its saving) and holds the player's battle choices: the boss
// retry share, the retry mode, automatic movement and skills.
class BattleManager : public Wrenfold::Tools::WFSingleton<BattleManager>,
                      public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static constexpr int32_t kMinBossRetryPercentage = 10;
    static constexpr int32_t kMaxBossRetryPercentage = 100;
    static constexpr double kNextStageDelaySeconds = 1.0;
    static constexpr float kStageStartPreDelay = 1.5f;
    static constexpr int32_t kMaxTrainingScareCrow = 30;

    // The neighbours a battle calls; the owner connects them. An absent one is skipped.
    struct Services {
        std::function<bool()> isFading;        // full-screen fade up
        std::function<bool()> isInGameFading;  // in-game dimming up
        // Dims the field, runs the step while it is dark and lifts the dimming; absent: the step runs at once.
        std::function<void(std::function<void()> whenDark)> inGameFade;
        std::function<void(std::string_view key)> showErrorToast;
        std::function<void(std::string_view key)> showInfoToast;
        // Opens the stage boss fight at once (the level's boss routine).
        std::function<void()> tryStageBoss;
        std::function<float()> getBattleTimerRemaining;  // seconds left of the boss timer; absent: the battle watch
        std::function<void()> openNewConditionalOffer;   // shows a newly enrolled offer, if any
        std::function<void(BattleType type, int32_t difficulty)> startLevel;  // absent: the level manager
        std::function<void()> clearBattleObjs;
        // Where an added training dummy stands (the player's position plus 0.8 x his last direction).
        std::function<Engine::Vector2()> scareCrowSpawnPosition;
        std::function<void()> returnAllScareCrows;  // every dummy back to its pool
        std::function<void(int32_t newBestStage)> onBestStageRaised;  // milestone offers and prompts
        // A dungeon run cleared: the result popup settles it (kind 0 to 6, the run's level).
        std::function<void(int32_t dungeonTypeIdx, int32_t difficulty)> onDungeonCleared;
        std::function<void()> syncData;
        std::function<void()> uploadToServer;
        std::function<void()> uploadToServerAllData;
        std::function<std::string()> getAccountKey;
        Engine::SettingsStore* settingsStore = nullptr;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetServices(Services services) { services_ = std::move(services); }

    BattleStatus currentBattleStatus = BattleStatus::PrepareBattle;
    BattleType currentBattleType = BattleType::Empty;
    int32_t currentBattleDifficulty = 0;
    BattleRepeatMode battleRepeatMode = BattleRepeatMode::FirstTry;
    bool isRepeatRetryBoss = false;
    int32_t targetBossRetryPercentage = kMaxBossRetryPercentage;
    bool isStageFever = false;
    bool isStageFailed = false;
    bool isAutoMoveOn = false;
    bool isAutoSkillOn = false;
    // What the HUD shows of the running battle.
    bool isStageAdjustShown = false;
    bool isGoToBestStageShown = false;
    bool isKelvaranWarningShown = false;
    bool isBattleProgressShown = false;
    // Last share shown on the stage progress bar (0 to 1) and its text: a whole per cent, or "MAX".
    // Training panel: live dummies and their "n / 30" text; add while below 30, remove while above 0.
    int32_t scareCrowCount = 0;
    std::string scareCrowCountText;
    float currentProgress = 0.0f;
    int32_t battleProgressPercent = 0;
    bool isBattleProgressMax = false;

    // Starts a battle of that kind at that stage or dungeon level (a training battle always at 1).
    void StartBattle(BattleType type, int32_t difficulty, float startPreDelay);
    // Moves the stage battles to another stage; false when refused (above the best stage, at most 0,
    // while a fade is up or after the battle ended).
    bool GoToNewStage(int32_t newStage);
    // Back to the stage battle at the latest stage, after a dungeon run.
    void ReturnToStageRoutine() { ReturnToStage(); }

    void SetTargetBossRetryPercentage(int32_t value, bool isTrigger);
    void SetIsRepeatRetryBoss(bool value, bool isTrigger);
    // Flips the retry choice in place (saved with the next data event of the choice) and, when now
    // on with the slain share at the target, tries the boss at once.
    void OnClickRepeatButton();
    // Training dummies: one more at the player ("PRODUCE_EXCEEDED" at 30), or all of them away.
    void OnClickOnClickAddScareCrow();
    void OnClickRemoveAllScareCrow();
    void UpdateScareCrowStatus();
    void SetBattleRepeatMode(BattleRepeatMode mode) { battleRepeatMode = mode; }
    void EnableFeverMode(bool value) { isStageFever = value; }
    // The stage's kill share (x 4 in fever); reaching 100 per cent opens the boss once per battle
    // when the best stage is being fought for the first time (never at the last stage).
    void SetBattleProgress(float ratio);
    // Stored under the account key with "_AutoMoveEnabled" / "_AutoSkillEnabled" (1 or 0). Auto move
    // cannot be switched on in a training battle ("CANNOT_USE_WHILE_TRAINING").
    void EnableAutoMove(bool value);
    void EnableAutoSkill(bool value);
    // Auto move on or off for the moment, without storing the choice (a finger on the field).
    void EnableAutoMoveSimple(bool value) { isAutoMoveOn = value; }

    // Trait points of a stage clear at that best stage: max(1, best stage / 10).
    static int32_t GetClearTraitPoints(int32_t bestStage);

    void OnWFEvent(const BattleEvent& battleEvent) override;

private:
    void StartBattle(float startPreDelay);
    void StartLevel();
    void ChooseStageRepeatMode(int32_t difficulty);
    void OnStageCleared();
    void ReturnToStage();
    void StoreAccountFlag(std::string_view suffix, bool value);

    Services services_;
};

}  // namespace Kelvaran::Core
