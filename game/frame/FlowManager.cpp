#include "game/frame/FlowManager.h"

#include "game/frame/CanvasManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/SplashManager.h"
#include "game/frame/TitleManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/live/DailyRewardPopup.h"
#include "game/stage/BattleManager.h"
#include "game/stage/CameraManager.h"
#include "game/stage/DealingStatusManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/BackgroundMusic.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
void Run(const std::function<void()>& step) {
    if (step) step();
}
}  // namespace

void FlowManager::OnCreate() {
    WFSingleton<FlowManager>::OnCreate();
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

void FlowManager::Init() {
    if (CharacterSelectPopup* roster = KelvaranPopupManager::Instance().characterSelectPopup.Get()) roster->Init();
    Run(services.serverManagerInit);
    GuideQuestManager::Instance().Init();
    KelvaranSynergyManager::Instance().ResetMaxSynergyAttributes();
    Run(services.saveAndLoadManagerInit);
    KelvaranPlayerManager::Instance().Init();
    KelvaranPropertyManager::Instance().InitProperties();
    isBattleCanvasLoadingDone = false;
    DealingStatusManager::Instance().CollapseView();
    Run(services.closeSideIconDrawer);
    Run(services.settingsPopupReset);
    KelvaranSynergyManager::Instance().ResetSynergyCnt();
    UIManager::Instance().ResetUIStack();
}

void FlowManager::GoToTitle() {
    KelvaranTools::Log("GoToTitle()");
    Init();
    TitleManager& title = TitleManager::Instance();
    title.ReplayAllTitleAnims();
    title.HideLoginButtons();
    UIManager& ui = UIManager::Instance();
    ui.FadeOutInstantly();
    CameraManager::Instance().PlayZoom(50.0f, 15.0f, 3.0f, 0.0f);
    CanvasManager::Instance().GoCanvas(CanvasType::Title);
    ui.FadeIn([] { BackgroundMusic::Instance().PlayBackgroundMusic(TITLE_MUSIC, 0.0f, 0.0f); }, false, false);
    Run(services.stopAutoSave);
}

void FlowManager::GoToBattle() {
    KelvaranTools::Log("GoToBattle()");
    CanvasManager::Instance().GoCanvas(CanvasType::Battle);
    isBattleCanvasLoadingDone = false;
    DisableBattleSceneBlocker();
    if (GuideTutorialManager::Instance().ShouldStartTrainingBattle()) {
        BattleManager::Instance().StartBattle(BattleType::Training, 0, TRAINING_PRE_DELAY);
    } else {
        BattleManager::Instance().StartBattle(BattleType::Stage, KelvaranPlayerManager::Instance().latestStage, STAGE_PRE_DELAY);
        FirstRoutines();
    }
    UIManager::Instance().FadeIn(
        [this] {
            isBattleCanvasLoadingDone = true;
            PlayAllBattleSceneStartAnims();
            TitleManager::Instance().isGoToBattleFromTitle = false;
        },
        true, true);
}

void FlowManager::FirstRoutines() {
    KelvaranTools::Log("FirstRoutines()");
    Invoke("CallFirstOfflinePopup", 1.0, [this] { CallFirstOfflinePopup(); });
    UIManager::Instance().InvokePowerSave();
    DailyRewardPopup* daily = KelvaranPopupManager::Instance().dailyRewardPopup.Get();
    const std::string loginTime = services.myLoginTime ? services.myLoginTime() : std::string();
    if (daily && daily->NeedRewardedAtLoginTime(loginTime)) daily->DisplayPopup(loginTime);
}

void FlowManager::CallFirstOfflinePopup() {
    if (OfflineRewardPopup* offline = KelvaranPopupManager::Instance().offlineRewardPopup.Get())
        offline->CheckAndShowOfflinePopup(true);
}

void FlowManager::PlayAllBattleSceneStartAnims() {
    for (const auto& anim : battleSceneStartAnims)
        if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
}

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
