/*
 * Sets up a complete, headless UI scene for each test and clears it away afterwards. The
 * constructor builds the settings folder, the audio manager, the UI manager and the popups in that
 * order, runs one frame so that they start, and then empties the audio log. Tests act on the scene
 * through the raw pointers kept here, whose objects belong to the runtime's scene, and advance
 * time themselves by running frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "FakeUIAnimationAssets.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/common/COLOR_PRESET.h"
#include "engine/ui/UIDriver.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/SliderPopup.h"
#include "game/ui/UIManager.h"

namespace UITest {

namespace fs = std::filesystem;
using namespace Kelvaran::Core;

// The UI frame of the main scene with the common popups, the audio manager on headless banks,
// stand-in sets for the animated pictures and a settings store in a fresh temporary folder.
class UIScene : public ::testing::Test {
protected:
    UIScene() {
        Engine::Log::SetConsoleEnabled(false);
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes running side by side out of each
        // other's folders.
        folder = (base ? fs::path(base) : fs::temp_directory_path()) / "ui" /
                 (std::string(test->name()) + "-" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by an aborted run could hold old
        // settings.
        fs::remove_all(folder);
        settings = std::make_unique<Engine::SettingsStore>(folder);

        Engine::Scene& scene = runtime.activeScene();
        Engine::GameObject& audioObject = scene.CreateGameObject("KelvaranAudioManager");
        audio = &audioObject.AddComponent<KelvaranAudioManager>();
        audio->LoadSoundBanks();
        audio->settingsStore = settings.get();

        SetFakeUIAnimationAssets();
        ui = &UIManager::Build(scene);
        popupCanvas = &Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        // The build order is also the sibling order on the canvas, with the confirmation lowest;
        // the stack tests rely on it.
        confirm = &ConfirmPopup::Build(popupCanvas->transform());
        info = &InfoPopup::Build(popupCanvas->transform());
        network = &NetworkCheckPopup::Build(popupCanvas->transform());
        slider = &SliderPopup::Build(popupCanvas->transform());
        ui->services.confirmPopup = [this] { return confirm; };
        // Quitting is only counted, so the test process goes on.
        ui->services.exitGame = [this] { ++exits; };
        runtime.RunFrame();  // every manager has started
        // Sounds requested during start-up must not show up in a test's first check.
        Engine::AudioBackend::Current().log().Clear();
    }
    ~UIScene() override {
        ClearFakeUIAnimationAssets();
        fs::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
    }

    // UI sound indexes played since the last call.
    std::vector<int> TakeUiSounds() {
        std::vector<int> out;
        // Skips the first three characters of the id and reads the rest as a number: an id of the
        // form "UI_17" would give 17. An id without digits there makes std::stoi throw.
        for (const std::string& id : Engine::AudioBackend::Current().log().SoundsOf("UI")) out.push_back(std::stoi(id.substr(3)));
        // Empties the whole log, including entries of other banks.
        Engine::AudioBackend::Current().log().Clear();
        return out;
    }
    void Back() {
        Engine::UIDriver::PressKey();
        // The frame lets the UI handle the key before the caller checks the result.
        runtime.RunFrame();
    }

    fs::path folder;
    // Declared before the runtime and so destroyed after it: the audio manager in the scene holds
    // a plain pointer to this store.
    std::unique_ptr<Engine::SettingsStore> settings;
    Engine::Runtime runtime;
    KelvaranAudioManager* audio = nullptr;
    UIManager* ui = nullptr;
    Engine::GameObject* popupCanvas = nullptr;
    ConfirmPopup* confirm = nullptr;
    InfoPopup* info = nullptr;
    NetworkCheckPopup* network = nullptr;
    SliderPopup* slider = nullptr;
    int exits = 0;
};

}  // namespace UITest
