#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/FlowNarrator.h"
#include "app/GameSession.h"
#include "app/HeadlessPlaythrough.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "support/FreshGame.h"

namespace {

// The headless run of a new player from a new save for the benchmark's simulated seconds: the
// start-up, the tutorials and the growing after them, every frame looked at as the program does.
// An hour should take at most 5 s and a day (--benchmark_filter=Day) at most 2 min in Release.
void BM_NewPlayerHeadlessRun(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    const int64_t frames = state.range(0) * 60;
    for (auto _ : state) {
        FreshGame game("playthrough");
        GameSession* session = game.session();
        if (!session) {
            state.SkipWithError(game.error().c_str());
            return;
        }
        Engine::Runtime& runtime = session->runtime();
        FlowNarrator narrator;
        HeadlessPlaythrough player(1);
        const auto start = std::chrono::steady_clock::now();
        for (int64_t frame = 0; frame < frames; ++frame) {
            runtime.RunFrame();
            narrator.Observe(runtime);
            player.Act(runtime);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["frames_per_second"] = static_cast<double>(frames) / seconds;
        state.counters["best_stage"] = Kelvaran::Core::KelvaranPlayerManager::Instance().bestStage;
    }
    Engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_NewPlayerHeadlessRun)->Name("BM_NewPlayerHeadlessRun/Hour")->Arg(3600)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_NewPlayerHeadlessRun)->Name("BM_NewPlayerHeadlessRun/Day")->Arg(86400)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
