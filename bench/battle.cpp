#include <benchmark/benchmark.h>

#include <chrono>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "support/BattleScene.h"
#include "support/FullField.h"

namespace {

using namespace Kelvaran::Core;

// One frame of a stage battle with the field full. Between frames (untimed) the field is topped
// up again.
void BM_FullFieldFrame(benchmark::State& state) {
    BattleScene scene("frame");
    FullField field(scene);
    for (auto _ : state) {
        scene.Frame();
        state.PauseTiming();
        field.TopUp();
        state.ResumeTiming();
    }
    state.counters["enemies"] = field.enemies();
    state.counters["bullets"] = field.bullets();
}
BENCHMARK(BM_FullFieldFrame)->Unit(benchmark::kMillisecond);

// A simulated hour of idle battle from a new save, with the waves and bosses as they come.
void BM_SimulatedHourOfIdleBattle(benchmark::State& state) {
    for (auto _ : state) {
        BattleScene scene("hour");
        const auto start = std::chrono::steady_clock::now();
        scene.Play(3600.0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["kills"] = static_cast<double>(scene.battle().kills());
        state.counters["bestStage"] = KelvaranPlayerManager::Instance().bestStage;
    }
}
BENCHMARK(BM_SimulatedHourOfIdleBattle)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The same hour with the field left empty: the scene, HUD and managers without a fight.
void BM_SimulatedHourEmptyField(benchmark::State& state) {
    for (auto _ : state) {
        BattleScene scene("empty");
        KelvaranLevelManager::Instance().StopLevelRoutine();
        BattleManager::Instance().ClearBattleObjs(false);
        const auto start = std::chrono::steady_clock::now();
        scene.Play(3600.0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_SimulatedHourEmptyField)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
