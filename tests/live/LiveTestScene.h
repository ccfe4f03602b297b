/*
 * Prepares a runtime scene with loaded sound banks and runs one frame before a derived test
 * begins. Tests build their popups on the canvas, put callbacks on LiveServices::Current() and
 * read the raised data events from the journal.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/live/LiveServices.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "support/DataEventJournal.h"

// A main scene with the UI frame and a popup canvas, for the live popups.
class LiveScene : public ::testing::Test {
protected:
    LiveScene() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Scene& scene = runtime.activeScene();
        scene.CreateGameObject("KelvaranAudioManager").AddComponent<Kelvaran::Core::KelvaranAudioManager>().LoadSoundBanks();
        ui = &Kelvaran::Core::UIManager::Build(scene);
        canvas = &Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        runtime.RunFrame();
    }
    ~LiveScene() override {
        // Test callbacks often capture locals by reference, so the shared services are blanked
        // before another test can reach them.
        Kelvaran::Core::LiveServices::Current() = Kelvaran::Core::LiveServices{};
        Engine::Log::SetConsoleEnabled(true);
    }

    Engine::Runtime runtime;
    Kelvaran::Core::UIManager* ui = nullptr;
    Engine::GameObject* canvas = nullptr;
    DataEventJournal journal;
};
