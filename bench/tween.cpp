#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

namespace {

// One frame of tweens as the game has them: hundreds of authored animations waiting paused on
// their popups and rows, a few endless pulses, and a short flying coin started every tenth of a
// second.
void BM_TweenFrameWithPausedAnimations(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.activeScene();
    for (int64_t i = 0; i < state.range(0); ++i) {
        Engine::GameObject& row = scene.CreateGameObject("Row");
        row.AddComponent<Engine::TweenAnimation>().SetTween(Engine::Tweens::Scale(row.transform(), 1.2f, 0.3f));
    }
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject& icon = scene.CreateGameObject("Icon");
        Engine::Tweens::Scale(icon.transform(), 1.1f, 0.5f)->SetLoops(-1, Engine::LoopType::Yoyo);
    }
    Engine::Transform& coin = scene.CreateGameObject("Coin").transform();
    runtime.RunFrame();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 6 == 0) {
            coin.localPosition = Engine::Vector2::Zero();
            Engine::Tweens::Move(coin, Engine::Vector2{100.0f, 200.0f}, 0.5f);
        }
        runtime.RunFrame();
    }
}
BENCHMARK(BM_TweenFrameWithPausedAnimations)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
