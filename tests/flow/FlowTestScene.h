/*
 * Provides the fixture that loads the loading scene, runs frames until the main scene exists and
 * then replaces the flow's outside services with recorders. Each replaced action adds a name to
 * `steps`, and each replaced query answers from a plain member, so a test steers the flow by
 * setting members and reads the order of requests afterwards. Construction resets process-wide
 * settings and registers the scenes, so LoadMainScene can be called straight from a test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/FlowManager.h"
#include "game/common/GameConfiguration.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingSceneController.h"
#include "game/assembly/MainSceneBuilder.h"
#include "game/frame/TitleManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"
#include "platform/LocalNotifications.h"

namespace FlowTest {

namespace fs = std::filesystem;
using namespace Kelvaran::Core;

// The two scenes on a simulated clock over a fresh data folder; the flow's outside steps are
// recorded in `steps` in the order they were asked for.
class FlowScene : public ::testing::Test {
protected:
    FlowScene() {
        // Log, application and configuration state is shared by all tests in the process, so it is
        // reset here before anything is built on it.
        Engine::Log::SetConsoleEnabled(false);
        Engine::Application::Reset();
        Kelvaran::GameConfiguration::ResetToDefaults();
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = (base ? fs::path(base) : fs::temp_directory_path()) / "flow" /
                 (std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        settings = std::make_unique<Engine::SettingsStore>(folder);
        MainSceneBuilder::Register(runtime, MainSceneContext{settings.get(), &notifications, nullptr, folder});
    }
    ~FlowScene() override {
        fs::remove_all(folder);
        Engine::Log::SetConsoleEnabled(true);
        Engine::Application::Reset();
    }

    // Loads the loading scene and runs until the main scene is built; the flow services are then
    // wired to record what they are asked.
    void LoadMainScene() {
        runtime.LoadScene(MainSceneBuilder::LOADING_SCENE);
        runtime.RunFrame();
        // Stops at the first frame on which the flow manager exists and gives up after 600 frames,
        // so a scene that is never built fails instead of hanging.
        for (int i = 0; i < 600 && !FlowManager::HasInstance(); ++i) {
            runtime.RunFrame();
            // Stores a text only when it differs from the one before, so `loadingTexts` holds the
            // sequence of changes, not one entry per frame.
            if (auto* text = LoadingText(); text && (loadingTexts.empty() || loadingTexts.back() != *text))
                loadingTexts.push_back(*text);
        }
        // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for
        // the failure itself.
        ASSERT_TRUE(FlowManager::HasInstance()) << "the main scene was not built";
        if (recordFlow) WireRecorders();
    }

    // Points into the live text component, so the result is to be used before the next frame. Null
    // when no controller has a text.
    const std::string* LoadingText() const {
        for (auto* c : runtime.FindObjectsOfType<LoadingSceneController>(true))
            if (auto* t = c->loadingPercentageText.Get()) return &t->text;
        return nullptr;
    }

    // Needs the main scene's managers to exist. Whatever the flow asked for before this call is
    // not in `steps`.
    void WireRecorders() {
        FlowServices& s = FlowManager::Instance().services;
        // Makes a callback that records a fixed name. Only the pointer is captured, so the name
        // has to be a literal or something else that lives as long as the callback.
        auto record = [this](const char* name) { return [this, name] { steps.emplace_back(name); }; };
        s.sendThirdPartyLog = [this](const std::string& name) { steps.push_back("log:" + name); };
        s.initializeBackEnd = record("initializeBackEnd");
        // Queries read their member at each call, so a test can change it between frames and the
        // flow sees the new answer the next time it asks.
        s.isBackendInitialized = [this] { return backendReady; };
        s.loadLoginType = record("loadLoginType");
        s.tokenLogin = record("tokenLogin");
        s.chartLoadingStart = record("chartLoadingStart");
        s.dataLoadingStart = record("dataLoadingStart");
        s.dataLoadingDone = [this] { return dataDone; };
        s.chartLoadingDone = [this] { return chartDone; };
        s.myLoginTime = [this] { return loginTime; };
        s.loadLocalData = record("loadLocalData");
        s.startAutoSave = [this] {
            // The flag is shared: the popup registry's isAutoSaving below reads it, so both sides
            // agree on whether saving is on.
            autoSaving = true;
            steps.emplace_back("startAutoSave");
        };
        s.stopAutoSave = [this] {
            autoSaving = false;
            steps.emplace_back("stopAutoSave");
        };
        s.serverManagerInit = record("serverManagerInit");
        s.saveAndLoadManagerInit = record("saveAndLoadManagerInit");
        s.propertyPopupReset = record("propertyPopupReset");
        KelvaranPlayerManager::Instance().latestStage = 7;
        OfflineRewardPopup::Services offline;
        // Records that the popup asked and answers no, whatever `autoSaving` says.
        offline.isAutoSaving = [this] {
            steps.emplace_back("offlineCheck");
            return false;
        };
        KelvaranPopupManager::Instance().offlineRewardPopup->SetServices(std::move(offline));
        GameManager::Instance().services.sendThirdPartyLog = s.sendThirdPartyLog;
        PopupRegistryServices& r = KelvaranPopupManager::Instance().services;
        r.isAutoSaving = [this] { return autoSaving; };
        r.myLoginTime = [this] { return loginTime; };
        // The same value as the login time, so no time lies between login and the last server
        // time.
        r.myLastServerTime = [this] { return loginTime; };
        r.syncData = record("syncData");
        r.uploadToServer = record("uploadToServer");
    }

    // A step that was never asked for gives steps.size(), which is greater than every real index.
    // "A before B" therefore also holds when B is absent: with two steps recorded, a missing one
    // gives 2. Check presence separately.
    size_t IndexOf(const std::string& step) const {
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i] == step) return i;
        return steps.size();
    }

    fs::path folder;
    // Settings and notifications are handed to the scenes as raw pointers; declared before the
    // runtime, they are destroyed after it.
    std::unique_ptr<Engine::SettingsStore> settings;
    Platform::LocalNotifications notifications;
    Engine::Runtime runtime;
    std::vector<std::string> loadingTexts;
    std::vector<std::string> steps;
    bool recordFlow = true;
    bool backendReady = true;
    // Both start false, so the flow's questions about finished loading are answered no until a
    // test sets them.
    bool dataDone = false;
    bool chartDone = false;
    bool autoSaving = false;
    std::string loginTime = "2026-03-05T01:00:00.0000000Z";
};

}  // namespace FlowTest
