#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/data/SettingsTokenStore.h"
#include "platform/LocalAdMediationSdk.h"
#include "platform/LocalAppleSignIn.h"
#include "platform/LocalGoogleSignIn.h"
#include "platform/LocalInAppStore.h"
#include "platform/LocalNotifications.h"
#include "platform/LocalRewardedAdSdk.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendService.h"

struct GameSessionOptions {
    std::filesystem::path dataFolder{"data"};
    uint64_t seed = 1;
    // The publisher service's base address; empty: a local responder says the game is open and current.
    std::string publisherAddress;
    // The window plays on the wall clock; headless runs and tests on the simulated one.
    bool wallClock = false;
    // The local backend's server time; empty: the system clock. Scenario tests step it to spend time away.
    Platform::BackendClock backendClock;
    // Where the game is heard (the window's sound device), kept for as long as the session; none:
    // sounds are only recorded.
    Engine::AudioOutput* audioOutput = nullptr;
};

// The whole game on one device: its settings, the local backend in the data folder, the sign-in
// toolkits, the in-app store and the ad SDKs (each set up by the folder's own files, which
// `kelvaran admin` writes), and the runtime on the simulated clock with both scenes registered. The headless run
// and the scenario tests play the same game through it.
class GameSession {
public:
    // Answers null, with the reason in `error`, when the data folder or the backend cannot be opened.
    static std::unique_ptr<GameSession> Open(const GameSessionOptions& options, std::string& error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the loading scene, as the app does when it starts.
    void Start();
    // The battle screen is up and the game saves on its own: the start-up is over.
    bool BattleScreenUp() const;
    Engine::Runtime& runtime() { return *runtime_; }
    Platform::BackendService& backend() { return *backend_; }
    Platform::BackendClient& client() { return *client_; }
    Engine::SettingsStore& settings() { return *settings_; }
    Platform::LocalNotifications& notifications() { return notifications_; }
    Platform::LocalInAppStore& store() { return *store_; }
    Platform::LocalRewardedAdSdk& rewardedAds() { return *rewardedAds_; }
    Platform::LocalAdMediationSdk& adMediation() { return *adMediation_; }
    const GameSessionOptions& options() const { return options_; }

private:
    explicit GameSession(GameSessionOptions options);

    GameSessionOptions options_;
    std::unique_ptr<Engine::SettingsStore> settings_;
    Platform::LocalNotifications notifications_;
    std::unique_ptr<Platform::BackendService> backend_;
    std::unique_ptr<Kelvaran::Core::SettingsTokenStore> tokens_;
    Platform::LocalGoogleSignIn google_{Platform::LocalGoogleSignInConfig{}};
    Platform::LocalAppleSignIn apple_{Platform::LocalAppleSignInConfig{}};
    std::unique_ptr<Platform::BackendClient> client_;
    std::unique_ptr<Platform::LocalInAppStore> store_;
    std::unique_ptr<Platform::LocalRewardedAdSdk> rewardedAds_;
    std::unique_ptr<Platform::LocalAdMediationSdk> adMediation_;
    std::unique_ptr<Engine::Runtime> runtime_;
};
