/*
 * Builds the game's services in the order they need each other and hands them to the scene
 * builder; Start then loads the first scene. Open gives a complete session or null, and a
 * half-built one is torn down by the same destructor. The session owns the services, while the
 * client, the scenes and the sign-in settings are given references or pointers to them, so the
 * order of making and of destroying both matter.
 */
#include "app/GameSession.h"

#include <cstdlib>

#include "app/LocalBackendContent.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "game/frame/CanvasManager.h"
#include "game/assembly/MainSceneBuilder.h"

GameSession::GameSession(GameSessionOptions options) : options_(std::move(options)) {}

GameSession::~GameSession() {
    // The scenes go before the services they call.
    runtime_.reset();
    client_.reset();
    store_.reset();
    // The sign-in settings were given the addresses of this session's google_ and apple_ members,
    // so they are cleared before those members go.
    Kelvaran::Core::ServerManager::ConfigureSignIn({});
}

std::unique_ptr<GameSession> GameSession::Open(const GameSessionOptions& options, std::string& error) {
    std::error_code folderError;
    std::filesystem::create_directories(options.dataFolder, folderError);
    // An existing folder is no error; a failure arrives in the code rather than as an exception.
    if (folderError) {
        error = "cannot use data folder " + options.dataFolder.string() + ": " + folderError.message();
        return nullptr;
    }
    // The constructor is private, so make_unique could not call it. From here on an early return
    // runs the destructor, where resetting a pointer not yet filled does nothing.
    std::unique_ptr<GameSession> session(new GameSession(options));
    // Seeded before the parts below are built, so that any draws they make follow the seed.
    Engine::Random::Seed(options.seed);
    session->settings_ = std::make_unique<Engine::SettingsStore>(options.dataFolder);
    Platform::BackendConfig backendConfig;
    backendConfig.dataFolder = options.dataFolder;
    backendConfig.chartRoot = Engine::Resources::Root() / "Kelvaran" / "Charts";
    backendConfig.clock = options.backendClock;
    std::string backendError;
    session->backend_ = Platform::BackendService::Open(backendConfig, backendError);
    if (!session->backend_) {
        error = "cannot open the local backend in " + options.dataFolder.string() + ": " + backendError;
        return nullptr;
    }
    // The rankings a player is ranked in, as the operator of a new backend sets them up.
    Platform::BackendAdmin admin(*session->backend_);
    // Runs at every opening, also on a folder that already holds a backend.
    LocalBackendContent::SetUpRankings(admin);
    // The sign-in tokens live in the settings store, so a logout's delete removes them.
    session->tokens_ = std::make_unique<Kelvaran::Core::SettingsTokenStore>(*session->settings_);
    Kelvaran::Core::ServerManager::ConfigureSignIn({&session->google_, &session->apple_, "kelvaran.local"});
    Platform::BackendClientOptions clientOptions;
    clientOptions.localChartFolder = options.dataFolder / "charts";
    session->client_ = std::make_unique<Platform::BackendClient>(*session->backend_, *session->tokens_, clientOptions);
    Kelvaran::Core::KelvaranVornService::Configuration publisher;
    publisher.client.baseAddress = options.publisherAddress;
    // The client key the publisher issued is a setting of the machine, never part of the program.
    if (const char* key = std::getenv("KELVARAN_PUBLISHER_CLIENT_KEY")) publisher.clientKey = key;
    Kelvaran::Core::KelvaranVornService::SetConfiguration(publisher);
    const std::optional<std::string> catalogText = Engine::Resources::LoadText("Platform/StoreCatalog.json");
    // This reason stands when there is no text to parse; Parse is given the same string for a
    // reason of its own.
    std::string catalogError = "the file is missing";
    auto catalog = catalogText ? Platform::StoreCatalog::Parse(*catalogText, catalogError) : std::nullopt;
    if (!catalog) {
        error = "cannot read the store catalog: " + catalogError;
        return nullptr;
    }
    session->store_ = std::make_unique<Platform::LocalInAppStore>(options.dataFolder, std::move(*catalog));
    session->rewardedAds_ = std::make_unique<Platform::LocalRewardedAdSdk>(options.dataFolder);
    session->adMediation_ = std::make_unique<Platform::LocalAdMediationSdk>(options.dataFolder);
    // The simulated clock advances exactly 1/60 s a frame.
    std::unique_ptr<Engine::Clock> clock;
    if (options.wallClock)
        clock = std::make_unique<Engine::WallClock>();
    else
        clock = std::make_unique<Engine::SimulatedClock>();
    session->runtime_ = std::make_unique<Engine::Runtime>(std::move(clock));
    if (options.audioOutput) Engine::AudioBackend::Current().SetOutput(options.audioOutput);
    // The context carries plain pointers. Their owners stay in the session, whose destructor drops
    // the runtime first.
    Kelvaran::Core::MainSceneContext context{session->settings_.get(), &session->notifications_, session->client_.get(),
                                             options.dataFolder};
    context.inAppStore = session->store_.get();
    context.rewardedAds = session->rewardedAds_.get();
    context.adMediation = session->adMediation_.get();
    // Makes the scenes known to the runtime, so it must come before Start asks for one by name.
    Kelvaran::Core::MainSceneBuilder::Register(*session->runtime_, std::move(context));
    return session;
}

void GameSession::Start() { runtime_->LoadScene(Kelvaran::Core::MainSceneBuilder::LOADING_SCENE); }

bool GameSession::BattleScreenUp() const {
    using namespace Kelvaran::Core;
    // Both are tested before Instance() is asked for, so this can be called while the game is
    // still loading and answers false.
    if (!CanvasManager::HasInstance() || !SaveAndLoadManager::HasInstance()) return false;
    auto& canvas = CanvasManager::Instance().inGameUICanvasObj;
    return SaveAndLoadManager::Instance().isAutoSaving && canvas && canvas->activeInHierarchy();
}
