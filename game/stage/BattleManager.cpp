/*
 * Runs a battle from start to end and keeps the HUD in step with it. StartBattle sets the mode up,
 * clears the field and, outside training, hands over to KelvaranLevelManager. An EndBattle event
 * comes back through OnWFEvent, where its text decides between the clear path, which pays out and
 * moves on to the next stage, and the defeat path, which returns to the latest stage. Starts from
 * these paths run behind a fade through RunWhenDark. Links in services_ and HUD handles may be
 * empty, so calls through them are mostly guarded.
 */
#include "game/stage/BattleManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/KelvaranBullet.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranInputManager.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/FlowManager.h"
#include "game/common/GameConfiguration.h"
#include "game/common/ItemType.h"
#include "game/frame/PowerSaveManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/stage/BattleWatch.h"
#include "game/stage/CameraManager.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/EmotionBubble.h"
#include "game/stage/GroundManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/TouchRegionManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EnumNames.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/ui/BackgroundMusic.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/combat/PopupText.h"
#include "game/ui/SliderPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

// The texts an EndBattle event carries in extraInfo. OnWFEvent compares them exactly; any other
// text ends the battle without a follow-up.
constexpr std::string_view kClear = "CLEAR";
constexpr std::string_view kDefeat = "DEFEAT";
constexpr std::string_view kSignOut = "SIGN_OUT";
constexpr std::string_view kGeneral = "General";
// A boss beaten within this many seconds of its timer makes the next stage a fever stage.
constexpr float kFeverClearSeconds = 3.0f;
constexpr int32_t kTrainingStartMusic = 2;
constexpr int32_t kTrainingMusic = 1;
constexpr float kMusicPreDelay = 0.25f;
constexpr int32_t kQuitSound = 11;
constexpr int32_t kScareCrowSound = 20;
// These two count finished basic tutorials: the training panel appears from 20 on, and a stored
// auto move choice is honoured from 6 on.
constexpr int32_t kTrainingPanelTutorials = 20;
constexpr int32_t kAutoMoveTutorials = 6;
constexpr int32_t kRuneRevealStage = 300;
constexpr float kScareCrowStep = 0.8f;
constexpr float kTraitTextOffset = 2.5f;

// Calls a service link only when it is set and drops its result, so a missing service turns the
// step into nothing.
template <class F, class... Args>
void CallIfSet(const F& f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

// Tests a range of enum values, so the dungeon kinds must stay contiguous from Mine to Sanctuary;
// a kind placed outside it would not be treated as a dungeon when a battle ends.
bool IsDungeonBattle(BattleType type) {
    const int32_t value = Wrenfold::Tools::ToInt(type);
    return value >= Wrenfold::Tools::ToInt(BattleType::Mine) && value <= Wrenfold::Tools::ToInt(BattleType::Sanctuary);
}

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool value) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(value);
}

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->text = value;
}

void SetColor(const Engine::Handle<Engine::Image>& image, const Engine::Color& color) {
    if (Engine::Image* i = image.Get()) i->color = color;
}

void SetScaleX(const Engine::Handle<Engine::Image>& image, float x) {
    if (Engine::Image* i = image.Get()) i->transform().localScale = {x, 1.0f};
}

void Restart(const Engine::Handle<Engine::TweenAnimation>& anim) {
    if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
}

void SetInteractable(const Engine::Handle<Engine::Button>& button, bool value) {
    if (Engine::Button* b = button.Get()) b->interactable = value;
}

void PlayUiSound(int32_t index) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(index);
}

void PlayMusic(int32_t index) {
    if (BackgroundMusic::HasInstance()) BackgroundMusic::Instance().PlayBackgroundMusic(index, kMusicPreDelay, 0.0f);
}

// The leader's own input holder takes input again (the brain or the joystick writes it).
void EnablePlayerCharacterInput() {
    if (KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get())
        if (KelvaranInputManager* input = leader->linkedInputManager()) input->EnableInput(true);
}

// A popup of the services; none while the link is empty.
template <class Popup>
Popup* PopupOf(const std::function<Popup*()>& popup) {
    return popup ? popup() : nullptr;
}

// The stages whose first clear is an analytics event of its own.
bool IsAnalyticsStage(int32_t stage) {
    // Besides the four single stages, round hundreds count from 100 to 1000: 300 matches, 350 and
    // 1100 do not.
    return stage == 13 || stage == 30 || stage == 50 || stage == 70 || (stage >= 100 && stage <= 1000 && stage % 100 == 0);
}

}  // namespace

void BattleManager::OnCreate() { WFSingleton<BattleManager>::OnCreate(); }

// Subscribes while enabled; OnDisable undoes exactly these two, so the pairs have to change
// together.
void BattleManager::OnEnable() {
    Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
}

void BattleManager::OnDisable() {
    Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStopListening<GeneralEvent>(this);
}

void BattleManager::SetPlayerInputEnabled(bool value) {
    if (KelvaranPlayerBrain::HasInstance()) KelvaranPlayerBrain::Instance().SetInputEnabled(value);
}

// Does nothing without a leader, so it has to come after the player character is spawned.
void BattleManager::EnablePlayerSkillCaster(bool value) {
    if (KelvaranCharacterPlayer* leader = KelvaranPlayerManager::Instance().linkedPlayer())
        if (KelvaranPlayerSkillCaster* caster = leader->playerSkillCaster) caster->SetEnabled(value);
}

bool BattleManager::IsBattleCanvasLoading() {
    // Without a FlowManager the canvas counts as loaded.
    return FlowManager::HasInstance() && !FlowManager::Instance().isBattleCanvasLoadingDone;
}

// One point per ten stages, rounded down, with at least one: stage 7 gives 1, stage 19 gives 1 and
// stage 257 gives 25.
int32_t BattleManager::GetClearTraitPoints(int32_t bestStage) { return std::max(1, bestStage / 10); }

// Without the link the count is 0, which the rest of the class treats as a player who has finished
// no tutorial.
int32_t BattleManager::BasicTutorialCount() const { return services_.basicTutorialCount ? services_.basicTutorialCount() : 0; }

Engine::Transform* BattleManager::FieldLayer(size_t index) const {
    return index < hud.fieldLayers.size() ? hud.fieldLayers[index].Get() : nullptr;
}

// Records the mode and sets the HUD parts that depend on it, then calls the other overload to
// reset the field and start. Training has no levels, so its difficulty is forced to 1.
void BattleManager::StartBattle(BattleType type, int32_t difficulty, float startPreDelay) {
    SetActive(hud.cheatBossButtonObj, false);
    currentBattleType = type;
    currentBattleDifficulty = type == BattleType::Training ? 1 : difficulty;
    auto& player = KelvaranPlayerManager::Instance();
    // With a best stage of 1 there is nothing to choose between, so the stage controls stay hidden
    // and the latest stage is not written.
    if (type == BattleType::Stage && player.bestStage > 1) {
        EnableStageAdjust(true);
        isGoToBestStageShown = currentBattleDifficulty < player.bestStage;
        SetActive(hud.goToBestStageButtonObj, isGoToBestStageShown);
        // Remembers the stage being played, because ReturnToStageRoutine goes back to latestStage
        // after a defeat or a dungeon.
        player.SetLatestStage(currentBattleDifficulty, true);
        CallIfSet(services_.syncData);
        isKelvaranWarningShown = currentBattleDifficulty == CORE_CONFIG::MAX_STAGE;
        SetActive(hud.kelvaranWarningWrapperObj, isKelvaranWarningShown);
        if (isKelvaranWarningShown) Restart(hud.kelvaranWarningAnimation);
    } else {
        EnableStageAdjust(false);
        isGoToBestStageShown = false;
        isKelvaranWarningShown = false;
        SetActive(hud.kelvaranWarningWrapperObj, false);
    }
    CallIfSet(services_.openNewConditionalOffer);
    // Clears the mark of an earlier death. Code that needs to know how the last battle ended must
    // read isStageFailed before calling StartBattle.
    EnableStageFailed(false);
    // Set before the overload below, which spawns the enemies.
    KelvaranLevelManager::Instance().SetEnemyLevelInfo(currentBattleType, currentBattleDifficulty);
    SetInteractable(hud.quitButton, true);
    if (DungeonSelectPopup* dungeons = PopupOf(services_.dungeonSelectPopup))
        dungeons->SetStartTrainingButtonInteractable(type != BattleType::Training);
    isTrainingPanelShown = type == BattleType::Training && BasicTutorialCount() >= kTrainingPanelTutorials;
    SetActive(hud.trainingInfoWrapperObj, isTrainingPanelShown);
    SetActive(hud.trainingButtonsWrapperObj, isTrainingPanelShown);
    UpdateCurrentBattleTitleText();
    HideBossElemAttributes();
    StartBattle(startPreDelay);
}

// Resets the field and starts the battle already stored in currentBattleType and
// currentBattleDifficulty. The clearing comes before any spawn, because it also removes the player
// character and hides the boss bar.
void BattleManager::StartBattle(float startPreDelay) {
    // Off for each new battle; ChooseStageRepeatMode may switch it on again for a stage.
    EnableFeverMode(false);
    // This class listens too: the event puts the status to PrepareBattle.
    BattleEvent::Trigger(BattleEventType::InitBattle);
    if (DungeonManager::HasInstance()) DungeonManager::Instance().ShowAutoDungeonButtons(false);
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    // The old level routine is stopped first, so that it no longer runs while its objects are
    // being cleared.
    level.StopLevelRoutine();
    ClearBattleObjs(false);
    CallIfSet(services_.resetSkillCooldowns);
    if (GroundManager::HasInstance()) {
        GroundManager::Instance().ChangeGroundImage(currentBattleType, currentBattleDifficulty);
        GroundManager::Instance().InitGround();
    }
    auto& player = KelvaranPlayerManager::Instance();
    CameraManager* camera = CameraManager::HasInstance() ? &CameraManager::Instance() : nullptr;
    switch (currentBattleType) {
        // Training runs without the level manager's StartLevel, so the dummies are spawned and the
        // start events are sent right here.
        case BattleType::Training:
            isCountBoss = false;
            PlayMusic(kTrainingStartMusic);
            player.SpawnPlayerCharacter({0.0f, 0.0f});
            for (const Engine::Vector2 pos : {Engine::Vector2{0.0f, 5.0f}, Engine::Vector2{-1.0f, 6.0f}, Engine::Vector2{1.0f, 6.0f}}) {
                level.SpawnScareCrow(pos);
            }
            // Has to follow the spawns, since it reads the level's enemy count.
            UpdateScareCrowStatus();
            if (camera) camera->PlayZoom(15.0f, 30.0f, 2.0f, startPreDelay);
            EnablePlayerCharacterInput();
            BattleEvent::Trigger(BattleEventType::StartBattle);
            BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
            EnablePlayerSkillCaster(true);
            // Switches auto move off without saving, so the player's stored choice survives the
            // training.
            ForceChangeAutoMoveWithDontSaveStatus(false);
            CallIfSet(services_.checkAndStartMaxSynergyBuff);
            EnableBattleProgressUI(false);
            EnableBossUI(false);
            PlayMusic(kTrainingMusic);
            break;
        case BattleType::Stage: {
            isCountBoss = false;
            const bool beforeTutorials = BasicTutorialCount() < 1;
            const bool canvasLoaded = !IsBattleCanvasLoading();
            // Chooses the spawn's x: 0 before the first tutorial is finished, otherwise -10, or
            // -15 while the battle canvas is still loading.
            const float x = beforeTutorials ? 0.0f : (canvasLoaded ? -10.0f : -15.0f);
            player.SpawnPlayerCharacter({x, 0.0f});
            if (camera) {
                if (beforeTutorials) camera->PlayZoom(20.0f, 20.0f, 2.0f, startPreDelay);
                else camera->PlayZoom(15.0f, 30.0f, 2.0f, startPreDelay);
            }
            EnablePlayerCharacterInput();
            // Comes before the progress is reset: it decides whether fever is on, which
            // SetBattleProgress uses, and it repaints the fill that a full bar of the previous
            // stage had recoloured.
            ChooseStageRepeatMode(currentBattleDifficulty);
            EnableBossUI(false);
            // Lets the new stage reach MAX again; while this is true SetBattleProgress ignores a
            // full bar.
            isBattleProgressMax = false;
            SetBattleProgress(0.0f);
            level.StartLevel(currentBattleType, currentBattleDifficulty);
            break;
        }
        case BattleType::Empty:
            break;
        default:  // the dungeon kinds
            // In the mine the boss bar shows the share of enemies left instead of a boss's health.
            isCountBoss = currentBattleType == BattleType::Mine;
            player.SpawnPlayerCharacter({-10.0f, 0.0f});
            if (DungeonManager::HasInstance()) DungeonManager::Instance().CheckAndShowAutoDungeonButtons(currentBattleType);
            level.StartLevel(currentBattleType, currentBattleDifficulty);
            break;
    }
}

// Picks fever, repeat mode and bar for a stage. The maximum stage only repeats monsters and has no
// bar. While the best stage's boss is unopened the mode is FirstTry. Otherwise the player's retry
// choice decides, and the bar is shown on the best stage alone.
void BattleManager::ChooseStageRepeatMode(int32_t difficulty) {
    const auto& player = KelvaranPlayerManager::Instance();
    if (difficulty == CORE_CONFIG::MAX_STAGE) {
        EnableFeverMode(false);
        SetBattleRepeatMode(BattleRepeatMode::RepeatMonsterOnly);
        EnableBattleProgressUI(false);
    } else if (player.bestBossOpened < player.bestStage) {
        // Fever needs the stage right before this one to have been cleared quickly, and that stage
        // to be 10 or higher: a last fever stage of 10 makes 11 a fever stage. It is set before
        // the repeat mode, whose FirstTry colour depends on it.
        EnableFeverMode(player.lastFeverStage > 9 && player.lastFeverStage + 1 == difficulty);
        SetBattleRepeatMode(BattleRepeatMode::FirstTry);
        EnableBattleProgressUI(true);
    } else {
        EnableFeverMode(false);
        SetBattleRepeatMode(isRepeatRetryBoss ? BattleRepeatMode::RepeatRetryBoss : BattleRepeatMode::RepeatMonsterOnly);
        EnableBattleProgressUI(difficulty == player.bestStage);
    }
}

// Changes stage by ending the current battle: the target is stored as latestStage and a defeat is
// sent, whose handling restarts there. Returns false and changes nothing for a stage below 1 or
// above the best, during a fade, or when the battle has already ended. As nobody died,
// isStageFailed is not set by this and the guide popup stays away.
bool BattleManager::GoToNewStage(int32_t newStage) {
    auto& player = KelvaranPlayerManager::Instance();
    const bool fading = (services_.isFading && services_.isFading()) ||
                        (services_.isInGameFading && services_.isInGameFading());
    if (newStage > player.bestStage || newStage <= 0 || fading || currentBattleStatus == BattleStatus::BattleEnded) {
        return false;
    }
    player.SetLatestStage(newStage, true);
    CallIfSet(services_.syncData);
    CallIfSet(services_.uploadToServer);
    BattleEvent::Trigger(BattleEventType::EndBattle, std::string(kDefeat));
    return true;
}

void BattleManager::OnClickGoToBestStageButton() { GoToNewStage(KelvaranPlayerManager::Instance().bestStage); }

void BattleManager::OnClickChangeStageButton() {
    if (SliderPopup* slider = UIManager::SharedPopup(&UIManagerServices::sliderPopup)) slider->OpenPopup(SliderPopupType::ChangeStage);
}

void BattleManager::OnClickBossRetryGaugeButton() {
    if (SliderPopup* slider = UIManager::SharedPopup(&UIManagerServices::sliderPopup)) slider->OpenPopup(SliderPopupType::BossRetryGauge);
}

void BattleManager::OnClickQuitButton() {
    ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup);
    if (!confirm) return;
    const std::string key = currentBattleType == BattleType::Training ? "QUIT_POPUP_TEXT_TRAINING" : "QUIT_POPUP_TEXT";
    confirm->ShowConfirmPopup(
        KelvaranTools::GetLocalizedString(kGeneral, key),
        [this] {
            if (currentBattleType == BattleType::Stage) {
                // Leaving a stage also gives up the boss retry, so a repeated stage starts in
                // monsters-only mode. The widgets follow when ChooseStageRepeatMode runs for the
                // next stage.
                SetIsRepeatRetryBoss(false, true);
                CallIfSet(services_.syncData);
            }
            BattleEvent::Trigger(BattleEventType::EndBattle, std::string(kDefeat));
            PlayUiSound(kQuitSound);
        },
        {}, false, false, Engine::TextAlignment::Center);
}

namespace {
void ShowInfo(std::string_view titleKey, std::string_view textKey, Engine::TextAlignment align) {
    InfoPopup* info = UIManager::SharedPopup(&UIManagerServices::infoPopup);
    if (!info) return;
    info->ShowInfoPopup(KelvaranTools::GetLocalizedString(kGeneral, titleKey), KelvaranTools::GetLocalizedString(kGeneral, textKey),
                        align);
}
}  // namespace

void BattleManager::OnClickBossElemAttributeInfoButton() {
    ShowInfo("BOSS_ELEM_INFO_TITLE", "BOSS_ELEM_INFO_COMMENT", Engine::TextAlignment::Center);
}

void BattleManager::OnClickKelvaranWarning() { ShowInfo("WARNING", "KELVARAN_WARNING_INFO", Engine::TextAlignment::Left); }

void BattleManager::OnClickFeverFire() {
    // An empty text means there is nothing to explain, so no popup opens.
    if (KelvaranTools::GetLocalizedString(kGeneral, "FEVER_INFO").empty()) return;
    ShowInfo("FEVER_MODE", "FEVER_INFO", Engine::TextAlignment::Left);
}

void BattleManager::SetTargetBossRetryPercentage(int32_t value, bool isTrigger) {
    targetBossRetryPercentage = std::clamp(value, kMinBossRetryPercentage, kMaxBossRetryPercentage);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyTargetBossRetryPercentage, "");
}

// Stores the choice and, if asked, announces it. The mode in use and its colours do not change
// until SetBattleRepeatMode runs.
void BattleManager::SetIsRepeatRetryBoss(bool value, bool isTrigger) {
    isRepeatRetryBoss = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyIsRepeatRetryBoss, "");
}

// Stores the mode and repaints the bar for it. The retry button, the repeat button and the boss
// marker exist for the player only in the two repeat modes.
void BattleManager::SetBattleRepeatMode(BattleRepeatMode mode) {
    battleRepeatMode = mode;
    const bool repeat = mode != BattleRepeatMode::FirstTry;
    switch (mode) {
        case BattleRepeatMode::FirstTry:
            SetColor(hud.battleProgressFillImage,
                     isStageFever ? COLOR_PRESET::KELVARAN_COLOR_FIRE[0] : COLOR_PRESET::KELVARAN_COLOR_DARK[2]);
            SetColor(hud.battleProgressBackgroundImage, COLOR_PRESET::KELVARAN_COLOR_DARK[0]);
            break;
        case BattleRepeatMode::RepeatMonsterOnly:
            SetColor(hud.battleProgressFillImage, COLOR_PRESET::KELVARAN_COLOR_CYAN[2]);
            SetColor(hud.battleProgressBackgroundImage, COLOR_PRESET::KELVARAN_COLOR_CYAN_DARK);
            SetColor(hud.battleProgressSliderButtonImage, COLOR_PRESET::KELVARAN_GRAY);
            if (Engine::TweenAnimation* anim = hud.battleProgressSliderButtonAnim.Get()) {
                // Rewound before it is paused, so the button rests at its normal size and not
                // somewhere inside the pulse.
                anim->Rewind();
                anim->Pause();
            }
            break;
        case BattleRepeatMode::RepeatRetryBoss:
            SetColor(hud.battleProgressFillImage, COLOR_PRESET::KELVARAN_COLOR_DARK[2]);
            SetColor(hud.battleProgressBackgroundImage, COLOR_PRESET::KELVARAN_COLOR_DARK[0]);
            SetColor(hud.battleProgressSliderButtonImage, COLOR_PRESET::KELVARAN_WHITE);
            if (Engine::TweenAnimation* anim = hud.battleProgressSliderButtonAnim.Get()) anim->Play();
            break;
    }
    SetActive(hud.battleProgressSliderButtonObj, repeat);
    SetActive(hud.battleProgressRepeatButtonObj, repeat);
    SetActive(hud.tryBossObj, repeat);
}

void BattleManager::EnableFeverMode(bool value) {
    isStageFever = value;
    SetActive(hud.battleProgressFeverObj, value);
}

void BattleManager::OnClickRepeatButton() {
    isRepeatRetryBoss = !isRepeatRetryBoss;
    SetBattleRepeatMode(isRepeatRetryBoss ? BattleRepeatMode::RepeatRetryBoss : BattleRepeatMode::RepeatMonsterOnly);
    CallIfSet(services_.showInfoToast, isRepeatRetryBoss ? "BATTLE_REPEAT_MODE_INFO_2" : "BATTLE_REPEAT_MODE_INFO_1");
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    // Switching retry on when enough monsters are already slain tries the boss at once, without
    // waiting for further kills.
    if (isRepeatRetryBoss && level.GetSlainPercentage() >= targetBossRetryPercentage) level.OnClickTryStageBossButton();
}

// Takes the stage's progress as a ratio. In fever it counts four times, so a quarter of the usual
// progress fills the bar: 0.125 shows as 50 percent. The result is clamped to between 0 and 1.
void BattleManager::SetBattleProgress(float ratio) {
    const float r = std::clamp(isStageFever ? ratio * 4.0f : ratio, 0.0f, 1.0f);
    currentProgress = r;
    // Rounded down, so 0.999 is still 99 percent and the full-bar branch waits for a real 1.
    const auto p = static_cast<int32_t>(std::floor(r * 100.0f));
    if (p < 100) {
        battleProgressPercent = p;
        isBattleProgressMax = false;
        SetScaleX(hud.battleProgressFillImage, r);
        SetText(hud.battleProgressPercentText, KelvaranTools::GetLocalizedString(kGeneral, "PERCENT_N", p));
        Restart(hud.battleProgressPercentTextAnim);
        return;
    }
    // The part below runs once per filling. Without this check each later call on a full bar would
    // replay the animation.
    if (isBattleProgressMax) return;
    battleProgressPercent = 100;
    isBattleProgressMax = true;
    SetScaleX(hud.battleProgressFillImage, 1.0f);
    SetText(hud.battleProgressPercentText, "MAX");
    SetColor(hud.battleProgressFillImage, COLOR_PRESET::KELVARAN_COLOR_POISON[2]);
    Restart(hud.battleProgressPercentTextAnim);
    auto& player = KelvaranPlayerManager::Instance();
    // Opens the boss by itself the first time the best stage's bar fills. The maximum stage has no
    // such step.
    if (currentBattleType == BattleType::Stage && currentBattleDifficulty < CORE_CONFIG::MAX_STAGE &&
        player.bestBossOpened < player.bestStage && player.bestStage == currentBattleDifficulty) {
        // Recorded before the boss is tried: from now on ChooseStageRepeatMode takes its repeat
        // branch for this stage, even if the attempt fails.
        player.SetBestBossOpened(player.bestStage, true);
        CallIfSet(services_.syncData);
        CallIfSet(services_.uploadToServer);
        KelvaranLevelManager::Instance().OnClickTryStageBossButton();
    }
}

void BattleManager::EnableBattleProgressUI(bool value) {
    isBattleProgressShown = value;
    SetActive(hud.battleProgressBarWrapperObj, value);
}

void BattleManager::EnableBossUI(bool value) {
    isBossUIShown = value;
    SetActive(hud.bossUIWrapperObj, value);
    // The watch is given the timer image whenever the bar is shown, so it draws the remaining time
    // on this HUD's bar.
    if (value) BattleWatch::Instance().SetWatchImage(hud.bossTimerImage.Get());
}

// Fills the boss bar from one of two sources. When counting, 30 of 40 enemies slain leave a ratio
// of 0.25 and the text 25 %; otherwise it is the bosses' remaining health over their total.
void BattleManager::UpdateBossUI(bool isCount) {
    const KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    if (isCountBoss) {
        // Calls not meant for the count are ignored in this mode, and a target of zero would
        // divide by zero.
        if (!isCount || level.targetTotalEnemyCnt == 0) return;
        const float left = 1.0f - static_cast<float>(level.currentSlayedEnemyCnt) / static_cast<float>(level.targetTotalEnemyCnt);
        bossHealthRatio = left;
        bossHealthString = fmt::format("{:.0f} %", std::max(0.0f, left * 100.0f));
    } else {
        // No total health means no boss to show yet; leaving here also avoids a division by zero.
        if (level.bossEnemyTotalHealth == BigDecimal::Zero()) return;
        const BigDecimal h = level.GetCurrentTotalBossHealth();
        // Divided as big numbers and only then narrowed to float, because the health values
        // themselves may not fit a float.
        bossHealthRatio = static_cast<float>(h / level.bossEnemyTotalHealth);
        bossHealthString = h.ToStringCompressed();
    }
    SetScaleX(hud.bossHealthImage, bossHealthRatio);
    SetText(hud.bossHealthText, bossHealthString);
    Restart(hud.bossHealthAnim);
}

// Matches attributes to icons by position and hides the icons left over; attributes beyond the
// last icon are kept in shownBossElements but not drawn. The sprite is chosen by the attribute's
// enum number, so value 3 uses SynergyIcons_3.
void BattleManager::ShowBossElemAttributes(const std::vector<SynergyAttribute>& attributes) {
    shownBossElements = attributes;
    SetActive(hud.bossElemAttributeWrapperObj, true);
    for (size_t i = 0; i < hud.bossElemAttributeIcons.size(); ++i) {
        Engine::Image* icon = hud.bossElemAttributeIcons[i].Get();
        if (!icon) continue;
        const bool shown = i < attributes.size();
        icon->gameObject().SetActive(shown);
        if (shown) icon->spriteName = fmt::format("SynergyIcons_{}", Wrenfold::Tools::ToInt(attributes[i]));
    }
}

void BattleManager::HideBossElemAttributes() {
    shownBossElements.clear();
    SetActive(hud.bossElemAttributeWrapperObj, false);
}

// Builds the title in the current language and sets the dungeon button's badge: hidden in training
// and on stages until enough tutorials are done, visible otherwise.
void BattleManager::UpdateCurrentBattleTitleText() {
    float badgeAlpha = 1.0f;
    if (currentBattleType == BattleType::Stage) {
        battleTitle = fmt::format("{} {}", KelvaranTools::GetLocalizedString(kGeneral, "BATTLE_TYPE_Stage"), currentBattleDifficulty);
        badgeAlpha = BasicTutorialCount() < CORE_CONFIG::DUNGEON_BUTTON_AVAILABLE_TUTORIAL ? 0.0f : 1.0f;
    } else if (currentBattleType == BattleType::Training) {
        battleTitle = KelvaranTools::GetLocalizedString(kGeneral, "TRAINING");
        badgeAlpha = 0.0f;
    } else {
        // Dungeon difficulties count from 0 and are shown from 1: difficulty 4 reads as 5. Stage
        // numbers are shown as they are.
        battleTitle = fmt::format("{} {}",
                                  KelvaranTools::GetLocalizedString(
                                      kGeneral, "BATTLE_TYPE_" + std::string(Wrenfold::Tools::EnumName(currentBattleType))),
                                  currentBattleDifficulty + 1);
    }
    SetText(hud.currentBattleTitleText, battleTitle);
    if (Engine::Image* badge = hud.dungeonButtonBadgeImage.Get()) badge->setAlpha(badgeAlpha);
}

void BattleManager::EnableStageAdjust(bool value) {
    isStageAdjustShown = value;
    SetActive(hud.stageAdjustWrapperObj, value);
}

// Removes what the last battle left on the field, the player character included, so a new one has
// to be spawned afterwards. exceptEnemyPool spares the enemies; the dummies go either way.
void BattleManager::ClearBattleObjs(bool exceptEnemyPool) {
    KelvaranTools::Log("ClearBattleObjs()");
    KelvaranPlayerManager::Instance().RemovePlayerCharacter();
    for (KelvaranBullet* bullet : KelvaranBullet::Shown())
        if (bullet->isBulletAlive) bullet->Destroy();
    PoolingManager& pools = PoolingManager::Instance();
    if (!exceptEnemyPool)
        if (auto* enemies = pools.kelvaranCharacterEnemyPooler.Get()) enemies->ClearObjectPool();
    if (auto* dummies = pools.kelvaranCharacterScareCrowPooler.Get()) dummies->ClearObjectPool();
    pools.ClearExplosionPooler();
    pools.ClearPopupTextPooler();
    pools.ClearBuffItemPooler();
    DisableEmotionBubble();
    EnableBossUI(false);
}

void BattleManager::ShowEmotionBubble(EmotionBubbleType type) {
    emotionBubbleType = type;
    if (EmotionBubble* bubble = emotionBubble.Get()) bubble->PlayEmotionBubble(type, nullptr);
}

void BattleManager::DisableEmotionBubble() {
    // Drops a pending timed hide, so a timer from an earlier bubble cannot cut a later one short.
    CancelInvoke("DisableEmotionBubble");
    emotionBubbleType.reset();
    if (EmotionBubble* bubble = emotionBubble.Get()) bubble->DisableObject();
}

void BattleManager::OnClickOnClickAddScareCrow() {
    auto& level = KelvaranLevelManager::Instance();
    // Checked here as well as through the disabled button, so a tap that still gets through cannot
    // exceed the limit.
    if (level.currentEnemyCnt >= kMaxTrainingScareCrow) {
        CallIfSet(services_.showErrorToast, "PRODUCE_EXCEEDED");
        return;
    }
    Engine::Vector2 at;
    // Places the dummy 0.8 units from the leader in the direction last moved. Without a movement
    // component it appears where the leader stands.
    if (KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get()) {
        const KelvaranCharacterMovement* movement = leader->characterMovement();
        const Engine::Vector2 dir = movement ? movement->lastDir : Engine::Vector2{};
        at = leader->transform().position() + dir * kScareCrowStep;
    }
    level.SpawnScareCrow(at);
    UpdateScareCrowStatus();
    PlayUiSound(kScareCrowSound);
}

void BattleManager::OnClickRemoveAllScareCrow() {
    if (auto* dummies = PoolingManager::Instance().kelvaranCharacterScareCrowPooler.Get()) dummies->ClearObjectPool();
    // The level is reset before the status update, because the counter reads the level's enemy
    // count and not the pool.
    KelvaranLevelManager::Instance().InitLevel();
    UpdateScareCrowStatus();
    PlayUiSound(kScareCrowSound);
}

// Mirrors the level's enemy count in the text, its colour and the buttons: adding stops at the
// limit, and removing needs at least one dummy.
void BattleManager::UpdateScareCrowStatus() {
    scareCrowCount = KelvaranLevelManager::Instance().currentEnemyCnt;
    scareCrowCountString = fmt::format("{} / {}", scareCrowCount, kMaxTrainingScareCrow);
    SetText(hud.scareCrowCountText, scareCrowCountString);
    if (Engine::Text* text = hud.scareCrowCountText.Get())
        text->color = scareCrowCount >= kMaxTrainingScareCrow ? COLOR_PRESET::KELVARAN_COLOR_FIRE[2] : COLOR_PRESET::KELVARAN_COLOR_POISON[3];
    SetInteractable(hud.addScareCrowButton, scareCrowCount < kMaxTrainingScareCrow);
    SetInteractable(hud.removeScareCrowButton, scareCrowCount > 0);
}

// Saves a switch under a key made from the account and the suffix, so accounts on one device keep
// separate settings. Without a store the change lasts only in memory.
void BattleManager::StoreAccountFlag(std::string_view suffix, bool value) {
    if (!services_.settingsStore) return;
    const std::string accountKey = services_.getAccountKey ? services_.getAccountKey() : std::string();
    services_.settingsStore->SetInt(GameConfiguration::AccountKey(accountKey, suffix), value ? 1 : 0);
}

// Auto move and the player's own input exclude each other: switching one on switches the other
// off.
void BattleManager::SetAutoMoveState(bool value) {
    isAutoMoveOn = value;
    SetPlayerInputEnabled(!value);
    KelvaranPlayerManager::Instance().EnableAutoMove(value);
}

void BattleManager::ShowAutoMoveFaces(bool value) {
    SetActive(hud.autoMoveEnabledObj, value);
    SetActive(hud.autoMoveDisabledObj, !value);
}

// The player's choice: applied, shown and saved. It is refused in training with a toast, before
// anything changes; switching off is accepted there.
void BattleManager::EnableAutoMove(bool value) {
    if (value && currentBattleType == BattleType::Training) {
        CallIfSet(services_.showErrorToast, "CANNOT_USE_WHILE_TRAINING");
        return;
    }
    ForceChangeAutoMoveWithDontSaveStatus(value);
    GameConfiguration::account.autoMoveEnabled = value;
    StoreAccountFlag(GameConfiguration::SUFFIX_AUTO_MOVE_ENABLED, value);
}

// Applies and shows the state but saves nothing, for changes the game makes on its own.
void BattleManager::ForceChangeAutoMoveWithDontSaveStatus(bool value) {
    SetAutoMoveState(value);
    ShowAutoMoveFaces(value);
}

// Changes the movement only: the button keeps its face and the saved choice stays as it was.
void BattleManager::EnableAutoMoveSimple(bool value) { SetAutoMoveState(value); }

// Restores the saved choice. Below 6 finished tutorials auto move is switched off, and since
// EnableAutoMove saves, off is stored as well.
void BattleManager::LoadEnableAutoMove() {
    if (BasicTutorialCount() < kAutoMoveTutorials) {
        EnableAutoMove(false);
    } else {
        bool stored = GameConfiguration::account.autoMoveEnabled;
        if (services_.settingsStore) {
            const std::string accountKey = services_.getAccountKey ? services_.getAccountKey() : std::string();
            // The value in memory is the fallback for an account that has nothing stored yet.
            stored = services_.settingsStore->GetInt(GameConfiguration::AccountKey(accountKey, GameConfiguration::SUFFIX_AUTO_MOVE_ENABLED),
                                                     stored ? 1 : 0) == 1;
        }
        EnableAutoMove(stored);
    }
    // A finger already on the touch region means the player is steering, so control goes to them
    // while the button still shows auto move as on.
    if (isAutoMoveOn && TouchRegionManager::HasInstance() && TouchRegionManager::Instance().isPressed()) EnableAutoMoveSimple(false);
}

// Unlike auto move, this is allowed in training, and the change is always saved.
void BattleManager::EnableAutoSkill(bool value) {
    isAutoSkillOn = value;
    SetActive(hud.autoSkillEnabledObj, value);
    SetActive(hud.autoSkillDisabledObj, !value);
    GameConfiguration::account.autoSkillEnabled = value;
    StoreAccountFlag(GameConfiguration::SUFFIX_AUTO_SKILL_ENABLED, value);
}

void BattleManager::RaisePlayerSuperArmor() {
    if (KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get())
        if (KelvaranCharacterStatManager* stats = leader->characterStatManager()) stats->ModifyStat(CharacterStatType::SuperArmor, 1.0);
}

void BattleManager::OnWFEvent(const GeneralEvent& generalEvent) {
    // The title is kept as finished text, so a new language needs a rebuild. Without a battle
    // there is no title to rebuild.
    if (generalEvent.generalEventType == GeneralEventType::LanguageChanged && currentBattleType != BattleType::Empty)
        UpdateCurrentBattleTitleText();
}

// Follows the battle's events. Only EndBattle passes the switch; the code after it chooses what
// comes next from the event's text.
void BattleManager::OnWFEvent(const BattleEvent& battleEvent) {
    switch (battleEvent.battleEventType) {
        case BattleEventType::PlayerDeath:
            // Death only marks the stage as failed. Leaving the battle waits for the EndBattle
            // event, and ReturnToStageRoutine uses the mark to decide about the guide.
            EnableStageFailed(true);
            return;
        case BattleEventType::InitBattle:
            SetBattleStatus(BattleStatus::PrepareBattle);
            return;
        case BattleEventType::StartBattle:
            SetBattleStatus(BattleStatus::BattleIng);
            return;
        case BattleEventType::EndBattle:
            break;
        default:
            return;
    }
    // During an in-game fade a change of battle is already under way, so a second ending is
    // dropped and cannot start another.
    if (services_.isInGameFading && services_.isInGameFading()) return;
    // From here GoToNewStage refuses, and the quit button is disabled until the next StartBattle.
    SetBattleStatus(BattleStatus::BattleEnded);
    SetInteractable(hud.quitButton, false);
    // A quit question still open would end the next battle if confirmed later. The confirm popup
    // is shared, so the question is recognised by its text and others are left open.
    if (ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup);
        confirm && confirm->isOpen() && confirm->infoText &&
        confirm->infoText->text == KelvaranTools::GetLocalizedString(kGeneral, "QUIT_POPUP_TEXT"))
        confirm->ClosePopupWithNoSound();
    const std::string_view text = battleEvent.extraInfo;
    KelvaranLevelManager& level = KelvaranLevelManager::Instance();
    if (text == kClear) {
        KelvaranTools::Log("CLEAR");
        RaisePlayerSuperArmor();
        OnCleared();
    } else if (text == kDefeat) {
        KelvaranTools::Log("DEFEAT");
        level.GetAllBossesSuperArmored();
        // The type is handed over as an argument, because currentBattleType already says Stage by
        // the time the dungeon part needs it.
        ReturnToStageRoutine(currentBattleType);
    } else if (text == kSignOut) {
        KelvaranTools::Log("SIGN_OUT");
        // Signing out stops and clears the battle and starts no other.
        level.StopLevelRoutine();
        ClearBattleObjs(false);
    } else {
        // Any other text ends the battle in place; whoever sent it decides what follows.
        KelvaranTools::Log("FORCE END BATTLE");
        RaisePlayerSuperArmor();
        level.GetAllBossesSuperArmored();
    }
}

// Stages pay out and move on, and dungeons show the bubble and the result. Training has no reward
// here.
void BattleManager::OnCleared() {
    if (currentBattleType == BattleType::Stage) {
        OnStageCleared();
    } else if (IsDungeonBattle(currentBattleType)) {
        DisableEmotionBubble();
        ShowEmotionBubble(EmotionBubbleType::Amused);
        Invoke("DisableEmotionBubble", kEmotionBubbleSeconds, [this] { DisableEmotionBubble(); });
        OpenDungeonResult();
    }
}

void BattleManager::OpenDungeonResult() {
    CallIfSet(services_.openDungeonResult, Wrenfold::Tools::ToInt(DungeonManager::GetDungeonType(currentBattleType)),
              currentBattleDifficulty);
}

// Pays out and advances after a stage clear. The cleared stage is read from bestStage, so points,
// log and analytics come before it is raised, and the offers and saving after.
void BattleManager::OnStageCleared() {
    auto& player = KelvaranPlayerManager::Instance();
    auto& holdings = KelvaranPropertyManager::Instance();
    ShowEmotionBubble(EmotionBubbleType::Amused);
    Invoke("DisableEmotionBubble", kEmotionBubbleSeconds, [this] { DisableEmotionBubble(); });
    const float timeLeft = BattleWatch::Instance().currentTimer;
    // The timer holds the time left, so the difference is the time used: with 30 seconds on the
    // clock and 27.5 left, 2.5 were used and the clear is quick. Storing this stage's number makes
    // the next one a fever stage, since ChooseStageRepeatMode looks for the number just before its
    // own.
    if (KelvaranLevelManager::kBossTimerSeconds - timeLeft <= kFeverClearSeconds) player.SetLastFeverStage(player.bestStage, true);

    const int32_t traitPoints = GetClearTraitPoints(player.bestStage);
    // Read before the points are added, as the log reports the amounts before and after.
    const int64_t traitBefore = holdings.GetItem(ItemType::TraitPoint);
    holdings.EarnItem(ItemType::TraitPoint, traitPoints);
    if (KelvaranCharacter* leader = player.linkedCharacter.Get())
        PopupText::Create(leader->transform(), PopupTextType::Info,
                          KelvaranTools::GetLocalizedString(kGeneral, "EARNED_TRAIT_POINTS", traitPoints), kTraitTextOffset, 1.0f, 5.0f,
                          0.5f, 2.0f);
    const int64_t soulFire = holdings.GetItem(ItemType::SoulFire);
    CallIfSet(services_.sendStageClearedLog, player.bestStage, soulFire, traitBefore, holdings.GetItem(ItemType::TraitPoint));
    if (IsAnalyticsStage(player.bestStage)) CallIfSet(services_.sendStageAnalytics, player.bestStage);

    // At the maximum stage the best stage is not raised and this block uploads nothing; the same
    // stage then starts again.
    if (player.bestStage < CORE_CONFIG::MAX_STAGE) {
        player.SetBestStage(player.bestStage + 1, true);
        OnBestStageRaised(player.bestStage);
        player.UpdateRightRankingTable();
        if (PowerSaveManager::HasInstance() && PowerSaveManager::Instance().isPowerSaving)
            PowerSaveManager::Instance().AddStageCleared();
        // Right after the first stage is cleared everything is uploaded; later clears send the
        // usual sync and upload.
        if (player.bestStage == 2) {
            CallIfSet(services_.uploadToServerAllData);
        } else {
            CallIfSet(services_.syncData);
            CallIfSet(services_.uploadToServer);
        }
    }
    // Uses the raised value, so the rune interface appears on clearing stage 299, when 300 becomes
    // the best stage.
    if (player.bestStage == kRuneRevealStage && UIManager::HasInstance()) {
        UIManager::Instance().ShowInterface(InterfaceWrapperType::Rune, false);
        IconsDrawerManager::RefitIfOpen();
    }
    Invoke("GoToNextStageRoutine", kNextStageDelaySeconds, [this] { GoToNextStageRoutine(); });
}

// Triggers offers and prompts by the stage just reached, not the one cleared: the case for 6 runs
// after clearing 5. From 100 on, each full hundred enrols its own offer: 100 gives 2, 200 gives 3
// and 1000 gives 11.
void BattleManager::OnBestStageRaised(int32_t newBestStage) {
    if (newBestStage == 6) {
        if (services_.canOfferFirstPackage && services_.canOfferFirstPackage()) CallIfSet(services_.openFirstPackage);
    } else if (newBestStage == 10) {
        CallIfSet(services_.openRatingPrompt);
    } else if (newBestStage == 25) {
        CallIfSet(services_.enrolStageOffer, 1);
    } else if (newBestStage == 30) {
        CallIfSet(services_.openRankings);
    } else if (newBestStage >= 100 && newBestStage % 100 == 0) {
        CallIfSet(services_.enrolStageOffer, newBestStage / 100 + 1);
    }
}

// Runs the step once the fade-out has covered the screen. Without a fade link it runs at once,
// inside the call, so callers must be ready for both.
void BattleManager::RunWhenDark(std::function<void()> step) {
    if (services_.inGameFadeOut) services_.inGameFadeOut(std::move(step));
    else step();
}

void BattleManager::FadeInThen(std::function<void()> step) {
    if (services_.inGameFadeIn) services_.inGameFadeIn(std::move(step));
    else step();
}

void BattleManager::GoToNextStageRoutine() {
    RunWhenDark([this] {
        // bestStage is read when the step runs, so it is the stage the clear has just raised.
        StartBattle(BattleType::Stage, KelvaranPlayerManager::Instance().bestStage, kStageStartPreDelay);
        FadeInThen([] {});
    });
}

// Goes back to the latest stage after a defeat or a left battle; battleType is the battle that
// ended. After a dungeon the selection popup is opened again as well.
void BattleManager::ReturnToStageRoutine(BattleType battleType) {
    RunWhenDark([this, battleType] {
        const auto& player = KelvaranPlayerManager::Instance();
        // Read before StartBattle, because the new level may reset it.
        const bool bossTried = KelvaranLevelManager::Instance().isStageBossTried;
        ClearGuidePopup* guide = PopupOf(services_.clearGuidePopup);
        if (!IsDungeonBattle(battleType)) {
            // The guide is for players who died at the boss. Quitting or changing stage does not
            // set isStageFailed, and a death before the boss was tried does not count. It has to
            // be tested before StartBattle clears the failure.
            if (guide && isStageFailed && bossTried) guide->OpenPopupWithNoSound();
            StartBattle(BattleType::Stage, player.latestStage, kStageStartPreDelay);
            // StartBattle may have shown the bar already. It is hidden during the fade and brought
            // back with its opening animation once the picture is visible, on the best stage below
            // the maximum alone.
            EnableBattleProgressUI(false);
            FadeInThen([this] {
                const auto& p = KelvaranPlayerManager::Instance();
                if (currentBattleDifficulty == p.bestStage && currentBattleDifficulty < CORE_CONFIG::MAX_STAGE) {
                    EnableBattleProgressUI(true);
                    Restart(hud.battleProgressAnimation);
                }
            });
            return;
        }
        // In a dungeon any death opens the guide; there is no stage boss to ask about.
        if (guide && isStageFailed) guide->OpenPopupWithNoSound();
        StartBattle(BattleType::Stage, player.latestStage, kStageStartPreDelay);
        if (DungeonSelectPopup* dungeons = PopupOf(services_.dungeonSelectPopup)) {
            // Taken from the captured type, so the popup opens on the dungeon that was just played
            // and scrolls to it.
            const DungeonType kind = DungeonManager::GetDungeonType(battleType);
            dungeons->OpenPopupWithNoSound();
            dungeons->OpenDungeonDetail(kind);
            dungeons->MoveScrollTo(Wrenfold::Tools::ToInt(kind));
        }
        FadeInThen([] {});
    });
}

}  // namespace Kelvaran::Core
