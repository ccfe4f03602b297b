/*
 * Leads the program from the splash to the title and on to the first battle. Start runs GameStart,
 * whose splash calls AfterSplash when it ends, and that goes to the title; GoToBattle is the later
 * hand-over once the title is finished. Work owned by other managers goes through the services
 * entries. The flag isBattleCanvasLoadingDone tells others whether the battle canvas has finished
 * fading in.
 */
#include "game/frame/FlowManager.h"

#include "game/frame/CanvasManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/SplashManager.h"
#include "game/frame/TitleManager.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/BackgroundMusic.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
void Run(const std::function<void()>& step) {
    if (step) step();
}
}  // namespace

void FlowManager::OnCreate() {
    WFSingleton<FlowManager>::OnCreate();
    // Shown at creation already, ahead of Start, so the splash covers the screen from the
    // beginning.
    CanvasManager::Instance().ActiveSplashCanvas(true);
}

void FlowManager::Start() { GameStart(); }

void FlowManager::GameStart() {
    if (services.sendThirdPartyLog) services.sendThirdPartyLog("start_app");
    SplashManager::Instance().StartSplash([this] { AfterSplash(); });
}

void FlowManager::AfterSplash() {
    GameManager::Instance().LoadPlayerSettings();
    if (services.sendThirdPartyLog) services.sendThirdPartyLog("app_title_main_start");
    GoToTitle();
}

// Clears what the last session left behind; it runs before the title appears, on the first visit
// too. Keep the steps in the order that FlowServices lists them.
void FlowManager::Init() {
    Run(services.characterSelectPopupInit);
    Run(services.serverManagerInit);
    Run(services.guideQuestManagerInit);
    Run(services.resetMaxSynergyAttributes);
    Run(services.saveAndLoadManagerInit);
    Run(services.playerManagerInit);
    Run(services.initProperties);
    isBattleCanvasLoadingDone = false;
    Run(services.collapseDealingStatus);
    Run(services.closeSideIconDrawer);
    Run(services.settingsPopupReset);
    Run(services.resetSynergyCnt);
    UIManager::Instance().ResetUIStack();
}

void FlowManager::GoToTitle() {
    KelvaranTools::Log("GoToTitle()");
    Init();
    TitleManager& title = TitleManager::Instance();
    title.ReplayAllTitleAnims();
    title.HideLoginButtons();
    UIManager& ui = UIManager::Instance();
    // The screen goes dark at once, so the canvas switch below is hidden until FadeIn. The music
    // waits for the fade's callback.
    ui.FadeOutInstantly();
    if (services.playCameraZoom) services.playCameraZoom(50.0f, 15.0f, 3.0f, 0.0f);
    CanvasManager::Instance().GoCanvas(CanvasType::Title);
    ui.FadeIn([] { BackgroundMusic::Instance().PlayBackgroundMusic(TITLE_MUSIC, 0.0f, 0.0f); }, false, false);
    Run(services.stopAutoSave);
}

void FlowManager::GoToBattle() {
    KelvaranTools::Log("GoToBattle()");
    CanvasManager::Instance().GoCanvas(CanvasType::Battle);
    // Cleared again here, since an earlier battle may have left it true.
    isBattleCanvasLoadingDone = false;
    DisableBattleSceneBlocker();
    // A training battle starts at difficulty 0 after 1.5 seconds and skips FirstRoutines, so no
    // reward popups interrupt it. Otherwise, if latestStage answers 12, stage 12 starts with a
    // delay of 2.5 seconds and the popups follow.
    if (services.shouldStartTrainingBattle && services.shouldStartTrainingBattle()) {
        if (services.startBattle) services.startBattle(BattleType::Training, 0, TRAINING_PRE_DELAY);
    } else {
        const int32_t stage = services.latestStage ? services.latestStage() : 0;
        if (services.startBattle) services.startBattle(BattleType::Stage, stage, STAGE_PRE_DELAY);
        FirstRoutines();
    }
    UIManager::Instance().FadeIn(
        [this] {
            // Set only in the fade's callback, so nobody takes the canvas for ready while it is
            // still dark.
            isBattleCanvasLoadingDone = true;
            PlayAllBattleSceneStartAnims();
            TitleManager::Instance().isGoToBattleFromTitle = false;
        },
        true, true);
}

void FlowManager::FirstRoutines() {
    KelvaranTools::Log("FirstRoutines()");
    // Delayed by one second, while the daily reward below is asked for at once, so the offline
    // check comes after it.
    Invoke("CallFirstOfflinePopup", 1.0, [this] { CallFirstOfflinePopup(); });
    UIManager::Instance().InvokePowerSave();
    const std::string loginTime = services.myLoginTime ? services.myLoginTime() : std::string();
    if (services.showDailyRewardAtLogin) services.showDailyRewardAtLogin(loginTime);
}

void FlowManager::CallFirstOfflinePopup() {
    if (services.checkAndShowOfflinePopup) services.checkAndShowOfflinePopup(true);
}

void FlowManager::PlayAllBattleSceneStartAnims() {
    for (const auto& anim : battleSceneStartAnims)
        if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
}

// Puts each animation back to its start and holds it there until PlayAllBattleSceneStartAnims
// restarts it.
void FlowManager::ResetAllBattleSceneStartAnims() {
    for (const auto& anim : battleSceneStartAnims)
        if (Engine::TweenAnimation* a = anim.Get()) {
            a->Rewind();
            a->Pause();
        }
}

void FlowManager::DisableBattleSceneBlocker() {
    if (Engine::GameObject* blocker = battleSceneBlocker.Get()) blocker->SetActive(false);
}

}  // namespace Kelvaran::Core
