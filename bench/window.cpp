#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"
#include "app/window/GameWindowSetup.h"
#include "engine/core/Log.h"
#include "game/frame/CanvasManager.h"
#include "window/XvfbDisplay.h"

namespace {

// One drawn frame of the battle with its screen over it, in a window on a virtual display with
// the software renderer (target: 8 ms). The game plays into the battle first, as a new player.
void BM_DrawnBattleFrame(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    XvfbDisplay display;
    if (!display.ok()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    const auto folder = std::filesystem::temp_directory_path() / ("kelvaran-bench-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::string error;
    auto session = GameSession::Open({folder, 1, {}}, error);
    Engine::WindowOptions window;
    window.softwareRenderer = true;
    auto backend = session ? Engine::WindowBackend::Open(GameWindowSetup::Options(window), error) : nullptr;
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    session->Start();
    HeadlessPlayer player;
    Engine::Runtime& runtime = session->runtime();
    auto inBattle = [] {
        using Kelvaran::Core::CanvasManager;
        return CanvasManager::HasInstance() && CanvasManager::Instance().inGameUICanvasObj &&
               CanvasManager::Instance().inGameUICanvasObj->activeInHierarchy();
    };
    for (int frame = 0; frame < 60 * 120 && !inBattle(); ++frame) {
        runtime.RunFrame();
        player.Act(runtime);
    }
    runtime.RunFrames(60 * 20);  // the field fills
    backend->Draw(runtime);
    using Clock = std::chrono::steady_clock;
    double drawing = 0.0, presenting = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        backend->Draw(runtime);
        const Clock::time_point drawn = Clock::now();
        backend->Present();
        drawing += std::chrono::duration<double, std::milli>(drawn - start).count();
        presenting += std::chrono::duration<double, std::milli>(Clock::now() - drawn).count();
    }
    // The scene walked and its drawing queued; then the queue carried out and shown (the software
    // renderer draws the pixels when the frame is presented).
    state.counters["draw_ms"] = drawing / static_cast<double>(state.iterations());
    state.counters["present_ms"] = presenting / static_cast<double>(state.iterations());
    state.counters["sprites"] = backend->scene().lastCounts().sprites;
    state.counters["images"] = backend->scene().lastCounts().images;
    state.counters["texts"] = backend->scene().lastCounts().texts;
    backend.reset();
    session.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawnBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
