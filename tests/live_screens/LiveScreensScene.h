/*
 * Builds the common ground for the live screen tests: a scene with game data, holdings, UI and
 * shared popups, whose links to the server are replaced by fakes the test controls. The fixture's
 * constructor installs callbacks in the shared HoldingsLinks and LiveServices objects, and its
 * destructor empties both again. A screen's time request waits in FakeServerTime until the test
 * calls Answer, so a test can look at the state in between. Derived fixtures build their own popup
 * on the canvas and may add or replace callbacks after the base constructor has run.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "support/FingerTaps.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/assembly/HoldingsWiring.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/LiveServices.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/quests/MissionCategory.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"
#include "support/DataEventJournal.h"

namespace LiveScreens {

using namespace Kelvaran::Core;

// A server-time source whose answers the test gives: every request waits until Answer, which
// keeps a successful time as the last known one (as the server manager does).
struct FakeServerTime {
    // Requests still waiting for an answer, in the order they came. One Answer serves them all
    // with the same result.
    std::vector<std::function<void(bool, const std::string&)>> pending;
    int requests = 0;
    std::string last = "InvalidTime";
    ServerTimeFetch Link() {
        // The returned function keeps a pointer to this object, so it must not be called after the
        // fixture is gone.
        return [this](std::function<void(bool, const std::string&)> done) {
            ++requests;
            pending.push_back(std::move(done));
        };
    }
    void Answer(bool success, const std::string& time) {
        // A failed answer leaves the earlier time in place, so screens that read the last known
        // time still get the old one.
        if (success) last = time;
        // The list is moved out before the callbacks run. A callback that requests the time again
        // then adds to the empty list, which neither disturbs this loop nor is answered by it, but
        // waits for the next Answer.
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& done : waiting) done(success, time);
    }
};

// The main scene's holdings over the shipped game data, the UI frame and the shared popups on a
// popup canvas. Saves and uploads are counted.
struct LiveScreensScene : ::testing::Test {
    // Declared first and so destroyed last, after the members below that point into its scene.
    Engine::Runtime runtime;
    HoldingsLinks& links = HoldingsLinks::Current();
    KelvaranAssetManager* assets = nullptr;
    KelvaranPropertyManager* holdings = nullptr;
    RewardManager* rewards = nullptr;
    UIManager* ui = nullptr;
    Engine::GameObject* canvas = nullptr;
    ConfirmPopup* confirm = nullptr;
    NetworkCheckPopup* networkCheck = nullptr;
    FakeServerTime serverTime;
    DataEventJournal journal;
    // Raised by both the holdings links and the live services, so the number does not tell which
    // side asked.
    int syncs = 0;
    int uploads = 0;
    // The account's key, which is its creation time.
    std::string inDate = "2024-05-01T03:00:00.000Z";

    LiveScreensScene() {
        Engine::Log::SetConsoleEnabled(false);
        Kelvaran::CORE_CONFIG::ResetFilledCounts();
        // Real texts, so that a missing key cannot pass as an equal empty text.
        if (!Engine::Localization::IsTableLoaded("Localization")) Engine::Localization::LoadAllTables();
        KelvaranTools::SelectLanguage(LanguageType::en);
        Engine::Scene& scene = runtime.activeScene();
        assets = &scene.CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();
        EXPECT_FALSE(assets->InitializationError());
        EXPECT_FALSE(assets->InitializeOnMainScene());
        scene.CreateGameObject("KelvaranAudioManager").AddComponent<KelvaranAudioManager>().LoadSoundBanks();
        ui = &UIManager::Build(scene);
        scene.CreateGameObject("Spec").AddComponent<KelvaranSpecManager>();
        holdings = &scene.CreateGameObject("Holdings").AddComponent<KelvaranPropertyManager>();
        rewards = &scene.CreateGameObject("Rewards").AddComponent<RewardManager>();
        HoldingsWiring::LinkAll(links);
        // Set after LinkAll, so that the counters are what remains in the two links.
        links.syncData = [this] { ++syncs; };
        links.uploadToServer = [this] { ++uploads; };
        canvas = &Engine::Canvas::CreateScreenCanvas(scene, "PopupCanvas", {1080, 1920}, 50);
        confirm = &ConfirmPopup::Build(canvas->transform());
        networkCheck = &NetworkCheckPopup::Build(canvas->transform());
        LiveServices& live = LiveServices::Current();
        live.getServerTimeStrAsync = serverTime.Link();
        // These callbacks read the fixture's members when they are called, so a test can change
        // serverTime.last or inDate directly and the next check sees the new value without a
        // fetch.
        live.myLastServerTime = [this] { return serverTime.last; };
        live.myInDate = [this] { return inDate; };
        live.syncData = [this] { ++syncs; };
        live.uploadToServer = [this] { ++uploads; };
        live.networkCheckPopup = [this] { return networkCheck; };
        live.confirmPopup = [this] { return confirm; };
        runtime.RunFrame();
    }
    ~LiveScreensScene() override {
        // The callbacks hold pointers to this fixture. Left in the shared objects, they would
        // dangle when the next test runs.
        LiveServices::Current() = LiveServices{};
        links = HoldingsLinks{};
        Engine::Log::SetConsoleEnabled(true);
    }

    void Tap(Engine::GameObject& widget) {
        // A failed ASSERT returns from Tap, not from the test that called it, so the test goes on
        // after the failure is recorded.
        ASSERT_TRUE(TestSupport::TapOnceShown(widget, [this] { runtime.RunFrame(); }));
    }
    void Tap(Engine::GameObject& root, const std::string& path) { Tap(Engine::UIDriver::Require(root, path)); }
    // A null object counts as not shown, and so does an active object under an inactive parent.
    static bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <typename T>
    static bool Shown(const Engine::Handle<T>& handle) {
        // A handle to a game object is checked directly, while a handle to a component is checked
        // through the object it sits on.
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            return Shown(handle.Get());
        else
            return handle.Get() && handle.Get()->gameObject().activeInHierarchy();
    }
    // A missing text gives an empty string, the same as a text component with nothing in it.
    static std::string TextOf(const Engine::Handle<Engine::Text>& text) { return text.Get() ? text.Get()->text : ""; }
    static std::string General(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }
};

}  // namespace LiveScreens
