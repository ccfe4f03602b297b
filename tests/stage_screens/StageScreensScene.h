#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"

// A main scene with the UI frame, a popup canvas and the shared question and network popups.
class StageScreensScene : public ::testing::Test {
protected:
    StageScreensScene() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Scene& scene = runtime.activeScene();
        scene.CreateGameObject("KelvaranAudioManager").AddComponent<Kelvaran::Core::KelvaranAudioManager>().LoadSoundBanks();
        ui = &Kelvaran::Core::UIManager::Build(scene);
        canvas = &Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        confirm = &Kelvaran::Core::ConfirmPopup::Build(canvas->transform());
        network = &Kelvaran::Core::NetworkCheckPopup::Build(canvas->transform());
        runtime.RunFrame();
    }
    ~StageScreensScene() override { Engine::Log::SetConsoleEnabled(true); }

    // The question and network popups above the popups built after them.
    void KeepSharedPopupsOnTop() {
        confirm->transform().SetAsLastSibling();
        network->transform().SetAsLastSibling();
    }

    // Runs frames until the condition holds, at most `frames` of them; true when it held.
    template <class F>
    bool RunUntil(F condition, int frames = 1200) {
        for (int i = 0; i < frames && !condition(); ++i) runtime.RunFrame();
        return condition();
    }

    Engine::Runtime runtime;
    Kelvaran::Core::UIManager* ui = nullptr;
    Engine::GameObject* canvas = nullptr;
    Kelvaran::Core::ConfirmPopup* confirm = nullptr;
    Kelvaran::Core::NetworkCheckPopup* network = nullptr;
};
