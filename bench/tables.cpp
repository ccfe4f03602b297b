// Loading every game-data table and asset and building every record, as the asset registry does
// when the game starts (creation plus the main-scene load). Goal: under 150 ms in Release.
// Reads the shipped resources (KELVARAN_RESOURCES or the source tree's resources/).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/KelvaranAssetManager.h"

namespace {

using Kelvaran::Core::KelvaranAssetManager;

void LoadEveryTable(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Runtime runtime;
    auto& assets = runtime.activeScene().CreateGameObject("Assets").AddComponent<KelvaranAssetManager>();
    for (auto _ : state) {
        auto created = assets.Initialization();
        auto loaded = assets.InitializeOnMainScene();
        if (created || loaded) {
            state.SkipWithError((created ? created : loaded)->Message().c_str());
            break;
        }
        benchmark::DoNotOptimize(assets.GetKelvaranSkillsTotalCnt());
    }
    state.SetLabel("enemy lists, every table, every asset");
}
BENCHMARK(LoadEveryTable)->Unit(benchmark::kMillisecond);

}  // namespace
