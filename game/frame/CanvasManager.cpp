/*
 * Turns whole groups of scene objects on or off, so that either the title or the battle is
 * showing, with the splash switched separately.
 */
#include "game/frame/CanvasManager.h"

#include "game/frame/TitleManager.h"

namespace Kelvaran::Core {

namespace {
// An empty handle is skipped, so a scene may leave some objects unlinked.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool value) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(value);
}
}  // namespace

void CanvasManager::OnCreate() {
    WFSingleton<CanvasManager>::OnCreate();
    SetActive(commonCanvasObj, true);
    if (Engine::GameObject* common = commonCanvasObj.Get()) commonCanvasRectTransform = &Engine::RectTransform::Of(*common);
}

void CanvasManager::GoCanvas(CanvasType canvasType) {
    // With no canvases listed this is an empty handle, and the title canvas is simply left out of
    // the switch.
    Engine::Handle<Engine::GameObject> titleCanvas = canvasObjs.empty() ? Engine::Handle<Engine::GameObject>() : canvasObjs[0];
    if (canvasType == CanvasType::Title) {
        // Prepares the title before its canvas is shown.
        TitleManager::Instance().InitTitleCanvas();
        SetActive(battlePlane, false);
        SetActive(lobbyPlane, false);
        SetActive(touchControllerObj, false);
        SetActive(inGameUICanvasObj, false);
        SetActive(titleCanvas, true);
        SetActive(titleTextWrapperCanvas, true);
    } else {
        // Reached for every type but Title. The lobby plane goes off here as well.
        SetActive(battlePlane, true);
        SetActive(touchControllerObj, true);
        SetActive(inGameUICanvasObj, true);
        SetActive(lobbyPlane, false);
        SetActive(titleCanvas, false);
        SetActive(titleTextWrapperCanvas, false);
    }
}

void CanvasManager::ActiveSplashCanvas(bool value) { SetActive(splashCanvasObj, value); }

bool CanvasManager::isSplashCanvasActive() const {
    Engine::GameObject* splash = splashCanvasObj.Get();
    return splash && splash->activeInHierarchy();
}

}  // namespace Kelvaran::Core
