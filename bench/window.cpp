#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/window/GameWindowSetup.h"
#include "support/BattleScene.h"
#include "support/FullField.h"
#include "window/XvfbDisplay.h"

namespace {

// One drawn frame of the full battle (the field of the stage battle benchmark: 50 enemies, 200
// bullets, the party, the whole HUD of a player past the tutorials) at the canvas's own size, in a
// window on a virtual display with the software renderer (target: 8 ms). Between frames (untimed)
// the game plays one frame and the field is topped up, so each draw shows a new moment.
void BM_DrawnBattleFrame(benchmark::State& state) {
    constexpr int kWidth = 1080, kHeight = 1920;
    XvfbDisplay display(kWidth, kHeight);
    if (!display.ok()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    BattleScene scene("window");
    FullField field(scene);
    Engine::WindowOptions window;
    window.width = kWidth;
    window.height = kHeight;
    window.softwareRenderer = true;
    std::string error;
    auto backend = Engine::WindowBackend::Open(GameWindowSetup::Options(window), error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(backend->window().renderer(), &width, &height);
    if (width != kWidth || height != kHeight) {
        state.SkipWithError(("the window draws " + std::to_string(width) + "x" + std::to_string(height)).c_str());
        return;
    }
    backend->Draw(scene.runtime());
    backend->Present();
    using Clock = std::chrono::steady_clock;
    double drawing = 0.0, presenting = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        backend->Draw(scene.runtime());
        const Clock::time_point drawn = Clock::now();
        backend->Present();
        drawing += std::chrono::duration<double, std::milli>(drawn - start).count();
        presenting += std::chrono::duration<double, std::milli>(Clock::now() - drawn).count();
        state.PauseTiming();
        scene.Frame();
        field.TopUp();
        state.ResumeTiming();
    }
    // The scene walked and its drawing queued; then the queue carried out and shown (the software
    // renderer draws the pixels when the frame is presented).
    const Engine::SceneRenderer::Counts& counts = backend->scene().lastCounts();
    state.counters["draw_ms"] = drawing / static_cast<double>(state.iterations());
    state.counters["present_ms"] = presenting / static_cast<double>(state.iterations());
    state.counters["sprites"] = counts.sprites;
    state.counters["images"] = counts.images;
    state.counters["texts"] = counts.texts + counts.worldTexts;
    state.counters["enemies"] = field.enemies();
    state.counters["bullets"] = field.bullets();
}
BENCHMARK(BM_DrawnBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
