#include "app/HeadlessGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/FlowNarrator.h"
#include "app/HeadlessPlayer.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsTokenStore.h"
#include "game/frame/MainSceneBuilder.h"
#include "platform/LocalAppleSignIn.h"
#include "platform/LocalGoogleSignIn.h"
#include "platform/LocalNotifications.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendService.h"

int RunHeadlessGame(const HeadlessOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        std::fprintf(stderr, "kelvaran: cannot use data folder %s: %s\n", options.dataFolder.c_str(), error.message().c_str());
        return 1;
    }

    Engine::Random::Seed(options.seed);
    Engine::SettingsStore settings(options.dataFolder);
    Platform::LocalNotifications notifications;
    Platform::BackendConfig backendConfig;
    backendConfig.dataFolder = options.dataFolder;
    backendConfig.chartRoot = Engine::Resources::Root() / "Kelvaran" / "Charts";
    std::string backendError;
    auto backend = Platform::BackendService::Open(backendConfig, backendError);
    if (!backend) {
        std::fprintf(stderr, "kelvaran: cannot open the local backend in %s: %s\n", options.dataFolder.c_str(),
                     backendError.c_str());
        return 1;
    }
    // The sign-in tokens live in the settings store, so a logout's delete removes them.
    Kelvaran::Core::SettingsTokenStore tokens(settings);
    Platform::LocalGoogleSignIn google{Platform::LocalGoogleSignInConfig{}};
    Platform::LocalAppleSignIn apple{Platform::LocalAppleSignInConfig{}};
    Kelvaran::Core::ServerManager::ConfigureSignIn({&google, &apple, "kelvaran.local"});
    Platform::BackendClientOptions clientOptions;
    clientOptions.localChartFolder = std::filesystem::path(options.dataFolder) / "charts";
    Platform::BackendClient client(*backend, tokens, clientOptions);
    Kelvaran::Core::KelvaranVornService::Configuration publisher;
    publisher.client.baseAddress = options.publisherAddress;
    // The client key the publisher issued is a setting of the machine, never part of the program.
    if (const char* key = std::getenv("KELVARAN_PUBLISHER_CLIENT_KEY")) publisher.clientKey = key;
    Kelvaran::Core::KelvaranVornService::SetConfiguration(publisher);
    Engine::Runtime runtime;  // simulated clock: exactly 1/60 s a frame
    Kelvaran::Core::MainSceneBuilder::Register(runtime, {&settings, &notifications, &client, options.dataFolder});
    Engine::Log::Info("kelvaran: headless run of " + std::to_string(static_cast<int64_t>(options.seconds)) +
                      " simulated seconds, seed " + std::to_string(options.seed) + ", data in " + options.dataFolder);
    runtime.LoadScene(Kelvaran::Core::MainSceneBuilder::LOADING_SCENE);
    FlowNarrator narrator;
    HeadlessPlayer player;
    const int64_t frames = static_cast<int64_t>(options.seconds * 60.0 + 0.5);
    for (int64_t frame = 0; frame < frames && !Engine::Application::IsQuitRequested(); ++frame) {
        runtime.RunFrame();
        narrator.Observe(runtime);
        player.Act(runtime);
    }
    Engine::Log::Info("kelvaran: " + std::to_string(runtime.time().frameCount) + " frames played");
    runtime.Quit();
    return 0;
}
