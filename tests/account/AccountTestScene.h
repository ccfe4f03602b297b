/*
 * Gives an account test its own small running game: a runtime with one scene, the managers and
 * popups built in it, and a settings store on disk. The constructor first brings the process-wide
 * state (log, application, configuration, texts) into a known condition and then builds the
 * objects; the destructor clears that state again. Derived fixtures put their page on the shared
 * canvas and drive it through the helpers, which advance the runtime frame by frame.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "support/FingerTaps.h"
#include "game/common/GameConfiguration.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"
#include "support/DataEventJournal.h"

namespace AccountTest {

namespace fs = std::filesystem;
using namespace Kelvaran::Core;
using Kelvaran::GameConfiguration;

// The UI frame with the confirmation and network-check popups, the audio manager and a settings
// store in a fresh folder; English texts for the keys the account pages show.
class AccountScene : public ::testing::Test {
protected:
    AccountScene() {
        Engine::Log::SetConsoleEnabled(false);
        // The opened URLs are reached through static calls, and tests compare that list from its
        // first entry, so it must not carry over from an earlier test.
        Engine::Application::Reset();
        GameConfiguration::ResetToDefaults();
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes that run side by side out of each other's folder.
        // Without KELVARAN_TEST_TMP the system's temporary directory is the base.
        folder = (base ? fs::path(base) : fs::temp_directory_path()) / "account" /
                 (std::string(test->name()) + "-" + std::to_string(::getpid()));
        // Process ids come round again, and a run that crashed leaves its folder behind; the tests
        // count on an empty store.
        fs::remove_all(folder);
        settings = std::make_unique<Engine::SettingsStore>(folder);

        Engine::Localization::SetLocales({"en", "ko", "ja", "zhs", "zht", "fr", "de", "th"});
        KelvaranTools::SelectLanguage(LanguageType::en);
        for (auto [key, text] : std::vector<std::pair<const char*, const char*>>{
                 {"CONTACT_Account", "Account"},
                 {"CONTACT_Payment", "Payment issue"},
                 {"CONTACT_MAIL_GUIDE", "Write above"},
                 {"CHANGE_COMPLETE", "Changed"},
                 {"RATE_POPUP_TITLE", "Enjoying?"},
                 {"RATE_POPUP_COMMENT", "Rate us"},
                 {"RATE_POPUP_SUPPORT", "Tell us"},
                 {"SAVE_FAILED", "Save failed"},
                 {"SAVE_COMPLETE", "Saved"},
                 {"NOT_ENOUGH_DIAMOND", "Not enough diamonds"},
                 {"DUPLICATED_NICKNAME", "Taken"},
                 {"INVALID_NICKNAME", "Invalid"},
                 {"NICKNAME_CANNOT_USE", "Cannot use"},
                 {"FAILED_TO_WITHDRAW", "Withdrawal failed"},
                 {"ASK_SIGN_OUT", "Sign out?"},
                 {"ASK_WITHDRAWAL", "Withdraw?"},
                 {"CONFIRM_CHANGE_NICKNAME_COMMENT", "Pay {0}?"},
             })
            Engine::Localization::SetEntry("Localization", key, "en", text);

        Engine::Scene& scene = runtime.activeScene();
        audio = &scene.CreateGameObject("KelvaranAudioManager").AddComponent<KelvaranAudioManager>();
        audio->LoadSoundBanks();
        audio->settingsStore = settings.get();
        ui = &UIManager::Build(scene);
        canvas = &Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        confirm = &ConfirmPopup::Build(canvas->transform());
        network = &NetworkCheckPopup::Build(canvas->transform());
    }
    ~AccountScene() override {
        Engine::Localization::Clear();
        Engine::Application::Reset();
        GameConfiguration::ResetToDefaults();
        // The audio manager lives in the runtime's scene, which is destroyed only after this body.
        // Its raw pointer is cleared before the store goes, and the store goes before its folder.
        if (audio) audio->settingsStore = nullptr;
        settings.reset();
        fs::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
    }

    void Frame() { runtime.RunFrame(); }
    void Tap(Engine::GameObject& root, const std::string& path) {
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // carries on.
        ASSERT_TRUE(TestSupport::TapOnceShown(Engine::UIDriver::Require(root, path), [this] { runtime.RunFrame(); }));
    }
    void Back() {
        Engine::UIDriver::PressKey();
        runtime.RunFrame();
    }
    // Without a toast text the result is empty, so a comparison fails instead of reading through
    // null.
    std::string ToastText() const { return ui->toastText.Get() ? ui->toastText.Get()->text : std::string(); }
    // Takes hidden parents into account: a widget that is active itself but sits in a closed popup
    // is not shown.
    bool Shown(const Engine::GameObject* obj) const { return obj && obj->activeInHierarchy(); }

    fs::path folder;
    std::unique_ptr<Engine::SettingsStore> settings;
    Engine::Runtime runtime;
    KelvaranAudioManager* audio = nullptr;
    UIManager* ui = nullptr;
    Engine::GameObject* canvas = nullptr;
    ConfirmPopup* confirm = nullptr;
    NetworkCheckPopup* network = nullptr;
    DataEventJournal journal;
};

}  // namespace AccountTest
