#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdminCommand.h"
#include "app/HeadlessPlayer.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsTokenStore.h"
#include "app/FlowNarrator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "game/frame/MainSceneBuilder.h"
#include "platform/LocalNotifications.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendService.h"
#include "platform/LocalAppleSignIn.h"
#include "platform/LocalGoogleSignIn.h"

namespace {

struct Options {
    bool headless = true;
    double seconds = 60.0;
    uint64_t seed = 1;
    std::string dataDir = "data";
};

void PrintHelp() {
    std::puts(
        "kelvaran - an idle role-playing game\n"
        "\n"
        "usage: kelvaran [--headless] [--seconds N] [--seed S] [--data DIR]\n"
        "       kelvaran admin [--data DIR] ACTION ...   (operator actions on the local backend; admin --help)\n"
        "\n"
        "  --headless     run without a window on a simulated clock (the default)\n"
        "  --seconds N    play N simulated seconds, then exit (default 60)\n"
        "  --seed S       seed of the random streams, so a run can be replayed (default 1)\n"
        "  --data DIR     folder for the settings, the save file and the local backend (default ./data)\n"
        "  --help         show this text");
}

// Reads the options; answers an exit code when the program should stop at once.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg != "--seconds" && arg != "--seed" && arg != "--data") {
            std::fprintf(stderr, "kelvaran: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
        auto text = value();
        if (!text) {
            std::fprintf(stderr, "kelvaran: %s needs a value\n", argv[i]);
            return 2;
        }
        char* end = nullptr;
        std::string owned(*text);
        if (arg == "--seconds") {
            options.seconds = std::strtod(owned.c_str(), &end);
            if (*end != '\0' || options.seconds < 0) {
                std::fprintf(stderr, "kelvaran: --seconds needs a number of seconds, not %s\n", owned.c_str());
                return 2;
            }
        } else if (arg == "--seed") {
            options.seed = std::strtoull(owned.c_str(), &end, 10);
            if (*end != '\0') {
                std::fprintf(stderr, "kelvaran: --seed needs a whole number, not %s\n", owned.c_str());
                return 2;
            }
        } else {
            options.dataDir = owned;
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "admin") return RunAdminCommand(std::vector<std::string>(argv + 2, argv + argc));
    Options options;
    if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::fprintf(stderr, "kelvaran: cannot use data folder %s: %s\n", options.dataDir.c_str(), error.message().c_str());
        return 1;
    }

    Engine::Random::Seed(options.seed);
    Engine::SettingsStore settings(options.dataDir);
    Platform::LocalNotifications notifications;
    Platform::BackendConfig backendConfig;
    backendConfig.dataFolder = options.dataDir;
    backendConfig.chartRoot = Engine::Resources::Root() / "Kelvaran" / "Charts";
    std::string backendError;
    auto backend = Platform::BackendService::Open(backendConfig, backendError);
    if (!backend) {
        std::fprintf(stderr, "kelvaran: cannot open the local backend in %s: %s\n", options.dataDir.c_str(),
                     backendError.c_str());
        return 1;
    }
    // The sign-in tokens live in the settings store, so a logout's delete removes them.
    Kelvaran::Core::SettingsTokenStore tokens(settings);
    Platform::LocalGoogleSignIn google{Platform::LocalGoogleSignInConfig{}};
    Platform::LocalAppleSignIn apple{Platform::LocalAppleSignInConfig{}};
    Kelvaran::Core::ServerManager::ConfigureSignIn({&google, &apple, "kelvaran.local"});
    Platform::BackendClientOptions clientOptions;
    clientOptions.localChartFolder = std::filesystem::path(options.dataDir) / "charts";
    Platform::BackendClient client(*backend, tokens, clientOptions);
    Engine::Runtime runtime;  // simulated clock: exactly 1/60 s a frame
    Kelvaran::Core::MainSceneBuilder::Register(runtime, {&settings, &notifications, &client, options.dataDir});
    Engine::Log::Info("kelvaran: headless run of " + std::to_string(static_cast<int64_t>(options.seconds)) +
                      " simulated seconds, seed " + std::to_string(options.seed) + ", data in " + options.dataDir);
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
