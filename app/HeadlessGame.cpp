#include "app/HeadlessGame.h"

#include <cstdio>
#include <filesystem>

#include "app/FlowNarrator.h"
#include "app/GameLog.h"
#include "app/GameSession.h"
#include "app/HeadlessFinger.h"
#include "app/HeadlessPlaythrough.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/data/KelvaranVornService.h"


namespace {

// A publisher on the network answers in real time, which the simulated frames would outrun by any
// amount a loaded machine makes it: the run waits for what the game asked it, within the requests'
// own limits, as a player waits at the title.
void WaitForThePublisher() {
    using Kelvaran::Core::KelvaranVornService;
    if (!KelvaranVornService::HasInstance()) return;
    Platform::PublisherClient& client = KelvaranVornService::Instance().Client();
    if (client.UsesLocalResponder() || client.PendingCount() == 0) return;
    client.AnswerRequestsMadeSoFar(client.Config().backgroundLimits.total);
}

}  // namespace

int RunHeadlessGame(const HeadlessOptions& options) {
    std::string error;
    auto session = GameSession::Open({options.dataFolder, options.seed, options.publisherAddress}, error);
    if (!session) {
        std::fprintf(stderr, "kelvaran: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path logFile = std::filesystem::path(options.dataFolder) / "kelvaran.log";
    std::printf("kelvaran: headless run of %lld simulated seconds, seed %llu, data in %s (log: %s)\n",
                static_cast<long long>(options.seconds), static_cast<unsigned long long>(options.seed),
                options.dataFolder.c_str(), logFile.string().c_str());
    GameLog log(logFile, options.verbose);
    Engine::Runtime& runtime = session->runtime();
    session->Start();
    FlowNarrator narrator;
    HeadlessPlaythrough player(options.seed);
    // The player's drags run frames of their own: the clock, not a count of loops, ends the run.
    const int64_t endFrame = runtime.time().frameCount + static_cast<int64_t>(options.seconds * 60.0 + 0.5);
    HeadlessFinger::EndRunAt(endFrame);
    while (runtime.time().frameCount < endFrame && !Engine::Application::IsQuitRequested()) {
        WaitForThePublisher();
        runtime.RunFrame();
        narrator.Observe(runtime);
        player.Act(runtime);
    }
    std::printf("kelvaran: %lld frames played\n", static_cast<long long>(runtime.time().frameCount));
    runtime.Quit();
    session.reset();  // its last lines still go to the log file
    return 0;
}
