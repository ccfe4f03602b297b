/*
 * Shows and hides the parts of the title screen and carries the player from it into the battle.
 * The sign-in clicks and the resets go through the functions in FlowManager's services, and an
 * empty one is passed over. The hand-over is one routine: it resets the popups, plays the title
 * tweens, starts the chart and data loadings around a fade-out, waits until both are done and then
 * calls FlowManager::GoToBattle.
 */
#include "game/frame/TitleManager.h"

#include "game/frame/FlowManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool value) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(value);
}
void Run(const std::function<void()>& step) {
    if (step) step();
}
}  // namespace

void TitleManager::OnCreate() {
    WFSingleton<TitleManager>::OnCreate();
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
    isGoToBattleFromTitle = false;
}

void TitleManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (generalEvent.generalEventType == GeneralEventType::LanguageChanged) labels.Refresh();
}

// The button wrapper and the touch area take turns: this shows the buttons and hides the touch
// area, and HideLoginButtons does the reverse. The guest button is hidden by both.
void TitleManager::ShowLoginButtons() {
    SetActive(loginButtonsWrapper, true);
    SetActive(touchStartObj, false);
    // Google stands before Apple.
    if (Engine::GameObject* google = googleButtonObj.Get()) google->transform().SetAsFirstSibling();
    SetActive(guestLoginButtonObj, false);
}

void TitleManager::HideLoginButtons() {
    SetActive(loginButtonsWrapper, false);
    SetActive(touchStartObj, true);
    SetActive(guestLoginButtonObj, false);
}

void TitleManager::InitTitleCanvas() {
    // The language is read by now, and may have changed since the title last showed.
    labels.Refresh();
    HideLoginButtons();
}

void TitleManager::ReplayAllTitleAnims() {
    for (const auto& anim : allTitleAnims)
        if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
    // These two are restarted by the hand-over, so here they are put back to their start and held
    // there. This comes after the loop, so it also holds if they are listed in allTitleAnims.
    for (Engine::TweenAnimation* a : {titleTextCanvasGroupAnimation.Get(), titleGraphicWrapperAnimation.Get()})
        if (a) {
            a->Rewind();
            a->Pause();
        }
}

void TitleManager::Reset() {
    const FlowServices& services = FlowManager::Instance().services;
    Run(services.closeMenuDrawer);
    Run(services.specManagerReset);
    Run(services.propertyPopupReset);
    Run(services.growthPopupReset);
    Run(services.missionPopupReset);
    Run(services.shopPopupReset);
    Run(services.collectionPopupReset);
    Run(services.skillDockManagerReset);
}

void TitleManager::StartGoToBattleFromTitleRoutine() {
    // The old routine must be stopped before its id is overwritten, or two hand-overs would run at
    // once.
    if (_goToBattleRoutine) StopRoutine(_goToBattleRoutine);
    _goToBattleRoutine = 0;
    _goToBattleRoutine = StartRoutine(GoToBattleFromTitleRoutine());
}

// Every wait is in real time: the game may be paused meanwhile.
Engine::Routine TitleManager::GoToBattleFromTitleRoutine() {
    const FlowServices& services = FlowManager::Instance().services;
    isGoToBattleFromTitle = true;
    KelvaranAudioManager::Instance().PlayUiSound(HAND_OVER_SOUND);
    if (ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup); confirm && confirm->isOpen())
        confirm->ClosePopupWithNoSound();
    SetActive(loginButtonsWrapper, false);
    SetActive(touchStartObj, false);
    Reset();
    if (Engine::TweenAnimation* text = titleTextCanvasGroupAnimation.Get()) text->Restart();
    co_await Engine::WaitForSecondsRealtime(HAND_OVER_FIRST_WAIT);

    if (Engine::TweenAnimation* graphic = titleGraphicWrapperAnimation.Get()) graphic->Restart();
    Run(services.loadLocalData);
    co_await Engine::WaitForSecondsRealtime(HAND_OVER_SECOND_WAIT);

    Run(services.chartLoadingStart);
    // The data loading starts from the fade's callback, while the chart loading has already been
    // started above.
    UIManager::Instance().FadeOut([&services] { Run(services.dataLoadingStart); }, true, HAND_OVER_FADE_POST_DELAY);
    // With the two waits above, at least 0.5 + 0.5 + 2.0 = 3 real seconds pass before the loadings
    // are asked whether they are done.
    co_await Engine::WaitForSecondsRealtime(HAND_OVER_FADE_WAIT);

    // Both loadings end in success or in the network-check popup, whose confirm retries them.
    co_await Engine::WaitUntil([&services] { return !services.dataLoadingDone || services.dataLoadingDone(); });
    KelvaranTools::Log("(TitleManager) Data Loading DONE");
    // An empty chartLoadingDone counts as done, so the wait ends at once instead of lasting
    // forever.
    co_await Engine::WaitUntil([&services] { return !services.chartLoadingDone || services.chartLoadingDone(); });
    KelvaranTools::Log("Chart Loading DONE");

    Run(services.startAutoSave);
    KelvaranTools::Log("Auto save Started Data Loading DONE");
    // Cleared before the last calls, so that a new hand-over started from them does not stop the
    // routine they run in.
    _goToBattleRoutine = 0;
    Run(services.resetAfterDownload);
    FlowManager::Instance().GoToBattle();
}

void TitleManager::OnClickTouchStart() { Run(FlowManager::Instance().services.tokenLogin); }
void TitleManager::OnClickGoogleLogin() { Run(FlowManager::Instance().services.onClickGoogleLogin); }
void TitleManager::OnClickAppleLogin() { Run(FlowManager::Instance().services.onClickAppleLogin); }
void TitleManager::OnClickGuestLogin() { Run(FlowManager::Instance().services.onClickGuestLogin); }

}  // namespace Kelvaran::Core
