#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CanvasType.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// Switches between the title and the battle canvases and the splash.
class CanvasManager : public Wrenfold::Tools::WFSingleton<CanvasManager> {
public:
    std::vector<Engine::Handle<Engine::GameObject>> canvasObjs;  // entry 0: the title canvas
    Engine::Handle<Engine::GameObject> titleTextWrapperCanvas;
    Engine::Handle<Engine::GameObject> commonCanvasObj;
    Engine::Handle<Engine::GameObject> splashCanvasObj;
    Engine::Handle<Engine::GameObject> inGameUICanvasObj;
    Engine::Handle<Engine::GameObject> battlePlane;
    Engine::Handle<Engine::GameObject> lobbyPlane;
    Engine::Handle<Engine::GameObject> touchControllerObj;
    // The common canvas's holders of the flying reward icons: those that start on the battlefield,
    // and those that start on a screen.
    Engine::Handle<Engine::Transform> uiInGameParentObjTransform;
    Engine::Handle<Engine::Transform> uiParentObjTransform;
    // Combat places the floating damage texts in it.
    Engine::Handle<Engine::RectTransform> commonCanvasRectTransform;

    void OnCreate() override;
    virtual void GoCanvas(CanvasType canvasType);
    virtual void ActiveSplashCanvas(bool value);
    bool isSplashCanvasActive() const;
};

}  // namespace Kelvaran::Core
