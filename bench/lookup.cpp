#include <benchmark/benchmark.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "support/BattleScene.h"

namespace {

// The hit test of one tap on the battle screen of the real main scene: it passes every shown
// object and asks each of its components what it is.
void BM_MainSceneHitTest(benchmark::State& state) {
    BattleScene scene("hit test");
    const Engine::EventSystem& events = Engine::EventSystem::Current();
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({360.0f, 640.0f}));
}
BENCHMARK(BM_MainSceneHitTest)->Unit(benchmark::kMicrosecond);

// Every shown graphic of the real main scene, found by their base class as a drawing pass does.
void BM_MainSceneFindGraphics(benchmark::State& state) {
    BattleScene scene("find graphics");
    const Engine::Runtime& runtime = scene.runtime();
    for (auto _ : state) benchmark::DoNotOptimize(runtime.FindObjectsOfType<Engine::Graphic>());
}
BENCHMARK(BM_MainSceneFindGraphics)->Unit(benchmark::kMicrosecond);

}  // namespace
