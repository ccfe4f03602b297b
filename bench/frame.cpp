#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/HeadlessPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/FreshGame.h"

namespace {

class Spinner : public Engine::Component {
public:
    void Update() override { transform().localRotation += 90.0f * Engine::Time::deltaTime(); }
};

// One simulated frame of a scene of 1,000 objects whose components update, half of them
// nested two deep like UI rows.
void BM_FrameWithThousandUpdatingObjects(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.activeScene();
    for (int i = 0; i < 100; ++i) {
        Engine::GameObject& group = scene.CreateGameObject("Group");
        for (int j = 0; j < 10; ++j) {
            Engine::GameObject& row = scene.CreateGameObject("Row", &group.transform());
            row.AddComponent<Spinner>();
        }
    }
    runtime.RunFrame();
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(BM_FrameWithThousandUpdatingObjects)->Unit(benchmark::kMicrosecond);

// A component whose routine waits out its seconds, as most of the game's routines do.
class Waiter : public Engine::Component {
public:
    void Start() override { StartRoutine(Wait()); }

private:
    static Engine::Routine Wait() {
        for (;;) co_await Engine::WaitForSeconds(1.0);
    }
};

// One simulated frame of 1,000 routines waiting for seconds: the fixed step and the end of the
// frame have none to resume.
void BM_FrameWithThousandWaitingRoutines(benchmark::State& state) {
    Engine::Runtime runtime;
    for (int i = 0; i < 1000; ++i) runtime.activeScene().CreateGameObject("Waiter").AddComponent<Waiter>();
    runtime.RunFrame();
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(BM_FrameWithThousandWaitingRoutines)->Unit(benchmark::kMicrosecond);

// One idle frame of the real main scene: the headless run's own game, signed in as a new guest
// and on the battle screen, every screen of the game built and waiting.
void BM_IdleMainSceneFrame(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    FreshGame game("frame");
    GameSession* session = game.session();
    if (!session) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    Engine::Runtime& runtime = session->runtime();
    HeadlessPlayer player;
    for (int frame = 0; frame < 120 * 60 && !session->BattleScreenUp(); ++frame) {
        runtime.RunFrame();
        player.Act(runtime);
    }
    if (!session->BattleScreenUp()) {
        state.SkipWithError("the start-up did not reach the battle screen");
    } else {
        for (auto _ : state) runtime.RunFrame();
        state.counters["components"] = static_cast<double>(runtime.componentCount());
    }
}
BENCHMARK(BM_IdleMainSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
