#include "app/HeadlessGame.h"

#include <cstdio>

#include "app/FlowNarrator.h"
#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"
#include "engine/Application.h"
#include "engine/Log.h"

int RunHeadlessGame(const HeadlessOptions& options) {
    std::string error;
    auto session = GameSession::Open({options.dataFolder, options.seed, options.publisherAddress}, error);
    if (!session) {
        std::fprintf(stderr, "kelvaran: %s\n", error.c_str());
        return 1;
    }
    Engine::Log::Info("kelvaran: headless run of " + std::to_string(static_cast<int64_t>(options.seconds)) +
                      " simulated seconds, seed " + std::to_string(options.seed) + ", data in " + options.dataFolder);
    Engine::Runtime& runtime = session->runtime();
    session->Start();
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
