#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "game/common/BattleType.h"
#include "game/common/SynergyAttribute.h"
#include "game/stage/BattleRepeatMode.h"
#include "game/stage/BattleStatus.h"
#include "game/stage/EmotionBubbleType.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class SettingsStore;
class Text;
class Transform;
class TweenAnimation;
}  // namespace Engine

namespace Kelvaran::Core {

class EmotionBubble;

class ClearGuidePopup;
class DungeonSelectPopup;

// Starts every battle kind, follows its phases through the battle events, settles a stage clear
// (trait points, the best stage with its milestones and its saving), returns to the stage after a
// lost fight, and holds the player's battle choices: the boss retry share and mode, fever, automatic
// movement and skills. It drives the battle HUD: the stage progress bar, the boss bar with its
// timer, the title, the bosses' element icons and the training panel.
class BattleManager : public Wrenfold::Tools::WFSingleton<BattleManager>,
                      public Wrenfold::Tools::WFEventListener<BattleEvent>,
                      public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr int32_t kMinBossRetryPercentage = 10;
    static constexpr int32_t kMaxBossRetryPercentage = 100;
    static constexpr double kNextStageDelaySeconds = 1.0;
    static constexpr double kEmotionBubbleSeconds = 0.8;
    static constexpr float kStageStartPreDelay = 1.5f;
    static constexpr int32_t kMaxTrainingScareCrow = 30;
    static constexpr size_t kEnemyFieldLayer = 2;
    static constexpr size_t kPlayerFieldLayer = 3;
    static constexpr size_t kFieldLayerCount = 4;

    // The neighbours a battle calls; BattleWiring connects each.
    struct Services {
        std::function<bool()> isFading;        // full-screen fade up
        std::function<bool()> isInGameFading;  // in-game dimming up
        // Dims the field and runs the step once it is dark; lifts the dimming and runs the step once clear.
        std::function<void(std::function<void()> whenDark)> inGameFadeOut;
        std::function<void(std::function<void()> whenClear)> inGameFadeIn;
        std::function<void(std::string_view key)> showErrorToast;
        std::function<void(std::string_view key)> showInfoToast;
        std::function<void()> openNewConditionalOffer;  // shows a newly enrolled offer, if any
        // Milestones of a raised best stage: the first package, the rating prompt, the stage offers
        // and the rankings.
        std::function<bool()> canOfferFirstPackage;  // special-ad row 5 unbought and SPA_005 unlocked
        std::function<void()> openFirstPackage;
        std::function<void()> openRatingPrompt;
        std::function<void(int32_t step)> enrolStageOffer;
        std::function<void()> openRankings;
        // Telemetry of a stage clear: the reached stage, soul fire before and now, trait points before
        // and now; and the analytics event of a milestone stage.
        std::function<void(int32_t stage, int64_t soulFire, int64_t traitPointsBefore, int64_t traitPointsNow)>
            sendStageClearedLog;
        std::function<void(int32_t bestStage)> sendStageAnalytics;
        // A dungeon run cleared: the result popup settles it (kind 0 to 6, the run's level).
        std::function<void(int32_t dungeonTypeIdx, int32_t difficulty)> openDungeonResult;
        // The skill dock's cooldowns back to ready (every battle start).
        std::function<void()> resetSkillCooldowns;
        // KelvaranSynergyManager.CheckAndStartMaxSynergyBuff (a training battle's start).
        std::function<void()> checkAndStartMaxSynergyBuff;
        // GuideTutorialManager.currentBasicTutorialIdx, the gate of the first battles, auto move, the
        // training panel and the dungeon badge; 0 while empty.
        std::function<int32_t()> basicTutorialCount;
        // The dungeon screens the battle opens and updates; none while empty.
        std::function<DungeonSelectPopup*()> dungeonSelectPopup;  // KelvaranPopupManager.dungeonSelectPopup
        std::function<ClearGuidePopup*()> clearGuidePopup;        // KelvaranPopupManager.clearGuidePopup
        std::function<void()> syncData;
        std::function<void()> uploadToServer;
        std::function<void()> uploadToServerAllData;
        std::function<std::string()> getAccountKey;
        Engine::SettingsStore* settingsStore = nullptr;

        template <class F>
        void VisitLinks(F&& f) const {
            f("isFading", isFading);
            f("isInGameFading", isInGameFading);
            f("inGameFadeOut", inGameFadeOut);
            f("inGameFadeIn", inGameFadeIn);
            f("showErrorToast", showErrorToast);
            f("showInfoToast", showInfoToast);
            f("openNewConditionalOffer", openNewConditionalOffer);
            f("canOfferFirstPackage", canOfferFirstPackage);
            f("openFirstPackage", openFirstPackage);
            f("openRatingPrompt", openRatingPrompt);
            f("enrolStageOffer", enrolStageOffer);
            f("openRankings", openRankings);
            f("sendStageClearedLog", sendStageClearedLog);
            f("sendStageAnalytics", sendStageAnalytics);
            f("openDungeonResult", openDungeonResult);
            f("resetSkillCooldowns", resetSkillCooldowns);
            f("checkAndStartMaxSynergyBuff", checkAndStartMaxSynergyBuff);
            f("basicTutorialCount", basicTutorialCount);
            f("dungeonSelectPopup", dungeonSelectPopup);
            f("clearGuidePopup", clearGuidePopup);
            f("syncData", syncData);
            f("uploadToServer", uploadToServer);
            f("uploadToServerAllData", uploadToServerAllData);
            f("getAccountKey", getAccountKey);
            f("settingsStore", settingsStore);
        }
    };

    // The battle's HUD and field objects, set where the scene is built; a test scene may leave them
    // out, and then only the state below changes.
    struct Hud {
        std::vector<Engine::Handle<Engine::Transform>> fieldLayers;  // entry 2 enemies and dummies, 3 the player
        Engine::Handle<Engine::Text> currentBattleTitleText;
        Engine::Handle<Engine::Button> quitButton;
        Engine::Handle<Engine::GameObject> battleProgressBarWrapperObj;
        Engine::Handle<Engine::TweenAnimation> battleProgressAnimation;
        Engine::Handle<Engine::Image> battleProgressFillImage;
        Engine::Handle<Engine::Image> battleProgressBackgroundImage;
        Engine::Handle<Engine::Text> battleProgressPercentText;
        Engine::Handle<Engine::TweenAnimation> battleProgressPercentTextAnim;
        Engine::Handle<Engine::GameObject> battleProgressSliderButtonObj;
        Engine::Handle<Engine::TweenAnimation> battleProgressSliderButtonAnim;
        Engine::Handle<Engine::Image> battleProgressSliderButtonImage;
        Engine::Handle<Engine::GameObject> battleProgressRepeatButtonObj;
        Engine::Handle<Engine::GameObject> tryBossObj;
        Engine::Handle<Engine::GameObject> battleProgressFeverObj;
        Engine::Handle<Engine::GameObject> bossUIWrapperObj;
        Engine::Handle<Engine::Image> bossTimerImage;
        Engine::Handle<Engine::Image> bossHealthImage;
        Engine::Handle<Engine::Text> bossHealthText;
        Engine::Handle<Engine::TweenAnimation> bossHealthAnim;
        Engine::Handle<Engine::GameObject> bossElemAttributeWrapperObj;
        std::vector<Engine::Handle<Engine::Image>> bossElemAttributeIcons;
        Engine::Handle<Engine::GameObject> stageAdjustWrapperObj;
        Engine::Handle<Engine::GameObject> goToBestStageButtonObj;
        Engine::Handle<Engine::GameObject> kelvaranWarningWrapperObj;
        Engine::Handle<Engine::TweenAnimation> kelvaranWarningAnimation;
        Engine::Handle<Engine::GameObject> trainingInfoWrapperObj;
        Engine::Handle<Engine::GameObject> trainingButtonsWrapperObj;
        Engine::Handle<Engine::Button> addScareCrowButton;
        Engine::Handle<Engine::Button> removeScareCrowButton;
        Engine::Handle<Engine::Text> scareCrowCountText;
        Engine::Handle<Engine::GameObject> autoMoveEnabledObj;
        Engine::Handle<Engine::GameObject> autoMoveDisabledObj;
        Engine::Handle<Engine::GameObject> autoSkillEnabledObj;
        Engine::Handle<Engine::GameObject> autoSkillDisabledObj;
        Engine::Handle<Engine::GameObject> cheatBossButtonObj;
        // The dungeon button's badge, whose alpha the title sets.
        Engine::Handle<Engine::Image> dungeonButtonBadgeImage;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetServices(Services services) { services_ = std::move(services); }
    const Services& services() const { return services_; }

    Hud hud;
    BattleStatus currentBattleStatus = BattleStatus::PrepareBattle;
    BattleType currentBattleType = BattleType::Empty;
    int32_t currentBattleDifficulty = 0;
    BattleRepeatMode battleRepeatMode = BattleRepeatMode::FirstTry;
    bool isRepeatRetryBoss = false;
    int32_t targetBossRetryPercentage = kMaxBossRetryPercentage;
    bool isStageFever = false;
    bool isCountBoss = false;
    bool isStageFailed = false;
    bool isAutoMoveOn = false;
    bool isAutoSkillOn = false;
    // The bubble over the player: "!" before a dungeon's boss, a smile after a clear; none while hidden.
    std::optional<EmotionBubbleType> emotionBubbleType;
    Engine::Handle<EmotionBubble> emotionBubble;
    // What the HUD shows of the running battle.
    bool isStageAdjustShown = false;
    bool isGoToBestStageShown = false;
    bool isKelvaranWarningShown = false;
    bool isBattleProgressShown = false;
    bool isBossUIShown = false;
    bool isTrainingPanelShown = false;
    // Last share shown on the stage progress bar (0 to 1) and its text: a whole per cent, or "MAX".
    float currentProgress = 0.0f;
    int32_t battleProgressPercent = 0;
    bool isBattleProgressMax = false;
    // Boss bar: the fill's x scale and its text.
    float bossHealthRatio = 1.0f;
    std::string bossHealthString;
    std::vector<SynergyAttribute> shownBossElements;
    std::string battleTitle;
    // Training panel: live dummies and their "n / 30" text; add while below 30, remove while above 0.
    int32_t scareCrowCount = 0;
    std::string scareCrowCountString;

    // Starts a battle of that kind at that stage or dungeon level (a training battle always at 1).
    void StartBattle(BattleType type, int32_t difficulty, float startPreDelay);
    // Moves the stage battles to another stage; false when refused (above the best stage, at most 0,
    // while a fade is up or after the battle ended).
    bool GoToNewStage(int32_t newStage);
    void OnClickGoToBestStageButton();
    void OnClickChangeStageButton();
    void OnClickBossRetryGaugeButton();
    // Confirmation, then the battle is given up ("DEFEAT"); in a stage the retry choice goes off.
    void OnClickQuitButton();
    void OnClickBossElemAttributeInfoButton();
    void OnClickKelvaranWarning();
    void OnClickFeverFire();
    // In-game fade-out, then back to the stage battle at the latest stage (after a lost fight, a
    // quit, a stage change or a dungeon run).
    void ReturnToStageRoutine(BattleType battleType);
    // In-game fade-out, then the best stage (just raised by a clear).
    void GoToNextStageRoutine();
    void OpenDungeonResult();

    void SetTargetBossRetryPercentage(int32_t value, bool isTrigger);
    void SetIsRepeatRetryBoss(bool value, bool isTrigger);
    // Flips the retry choice in place (saved with the next data event of the choice) and, when now
    // on with the slain share at the target, tries the boss at once.
    void OnClickRepeatButton();
    // Training dummies: one more at the player ("PRODUCE_EXCEEDED" at 30), or all of them away.
    void OnClickOnClickAddScareCrow();
    void OnClickRemoveAllScareCrow();
    void UpdateScareCrowStatus();
    // Stores the mode and dresses the progress bar (colours, retry button, repeat toggle).
    void SetBattleRepeatMode(BattleRepeatMode mode);
    void EnableFeverMode(bool value);
    // The stage's kill share (x 4 in fever); reaching 100 per cent opens the boss once per battle
    // when the best stage is being fought for the first time (never at the last stage).
    void SetBattleProgress(float ratio);
    void EnableBattleProgressUI(bool value);
    // Showing the boss bar hands its timer image to the battle timer.
    void EnableBossUI(bool value);
    // The boss bar: the kill share in the mine (only when isCount), else the bosses' health.
    void UpdateBossUI(bool isCount);
    void ShowBossElemAttributes(const std::vector<SynergyAttribute>& attributes);
    void HideBossElemAttributes();
    void UpdateCurrentBattleTitleText();
    void EnableStageAdjust(bool value);
    void SetBattleStatus(BattleStatus status) { currentBattleStatus = status; }
    void EnableStageFailed(bool value) { isStageFailed = value; }
    // Empties the battlefield: the player, the bullets, the enemies (unless excepted), the dummies,
    // explosions, floating texts and buff items.
    void ClearBattleObjs(bool exceptEnemyPool);
    void ShowEmotionBubble(EmotionBubbleType type);
    void DisableEmotionBubble();
    Engine::Transform* FieldLayer(size_t index) const;

    // Stored under the account key with "_AutoMoveEnabled" / "_AutoSkillEnabled" (1 or 0). Auto move
    // cannot be switched on in a training battle ("CANNOT_USE_WHILE_TRAINING"). Both reach the player
    // brain's input and the party's auto-move brain.
    void EnableAutoMove(bool value);
    void ForceChangeAutoMoveWithDontSaveStatus(bool value);
    // Auto move on or off for the moment, without faces or storing (a finger on the field).
    void EnableAutoMoveSimple(bool value);
    // Auto move as stored (off before six tutorials), and off while a finger holds the field.
    void LoadEnableAutoMove();
    void EnableAutoSkill(bool value);

    // The player brain passes the joystick to the leader (off while auto move steers it).
    static void SetPlayerInputEnabled(bool value);
    // The spawned leader's skill caster may fire (a fight's start).
    static void EnablePlayerSkillCaster(bool value);
    // The battle canvas is still fading in (the flow's flag; false without a flow).
    static bool IsBattleCanvasLoading();
    // Trait points of a stage clear at that best stage: max(1, best stage / 10).
    static int32_t GetClearTraitPoints(int32_t bestStage);

    void OnWFEvent(const BattleEvent& battleEvent) override;
    // The HUD's title is worded in the new language at once.
    void OnWFEvent(const GeneralEvent& generalEvent) override;

private:
    int32_t BasicTutorialCount() const;
    void StartBattle(float startPreDelay);
    void ChooseStageRepeatMode(int32_t difficulty);
    void OnCleared();
    void OnStageCleared();
    void OnBestStageRaised(int32_t newBestStage);
    void StoreAccountFlag(std::string_view suffix, bool value);
    void SetAutoMoveState(bool value);
    void ShowAutoMoveFaces(bool value);
    void RaisePlayerSuperArmor();
    void RunWhenDark(std::function<void()> step);
    void FadeInThen(std::function<void()> step);

    Services services_;
};

}  // namespace Kelvaran::Core
