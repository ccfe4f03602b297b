#include <benchmark/benchmark.h>

#include "engine/Runtime.h"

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

}  // namespace
