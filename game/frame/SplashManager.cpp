/*
 * Runs the start-up steps in order as one routine and calls the continuation once the wait for the
 * backend is over.
 */
#include "game/frame/SplashManager.h"

#include "game/frame/ATTManager.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/FlowManager.h"
#include "game/frame/GameManager.h"
#include "game/tools/KelvaranTools.h"

namespace Kelvaran::Core {

void SplashManager::StartSplash(std::function<void()> continuation) {
    // A second call stops the first splash, whose continuation is then not called.
    if (_splashRoutine) StopRoutine(_splashRoutine);
    _splashRoutine = StartRoutine(SplashRoutine(std::move(continuation)));
}

Engine::Routine SplashManager::SplashRoutine(std::function<void()> continuation) {
    const FlowServices& services = FlowManager::Instance().services;
    ATTManager::Instance().ATT();
    if (services.initializeBackEnd) services.initializeBackEnd();
    GameManager::Instance().LoadLanguageSettings();
    if (services.loadLoginType) services.loadLoginType();
    // The backend client's start-up ends in success or in its own retry popup.
    co_await Engine::WaitUntil([&services] { return !services.isBackendInitialized || services.isBackendInitialized(); });
    KelvaranTools::Log("Splash done");
    CanvasManager::Instance().ActiveSplashCanvas(false);
    // Cleared before the hand-over, so the continuation sees isSplashRunning() false and can call
    // StartSplash without stopping the routine it runs in.
    _splashRoutine = 0;
    if (continuation) continuation();
}

}  // namespace Kelvaran::Core
