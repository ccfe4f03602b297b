#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/CapsuleCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/ContactReceiver2D.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"

using namespace Engine;

namespace {

// Each frame is exactly one fixed step, so a frame measures one physics step with its callbacks.
class StepClock final : public Clock {
public:
    int64_t AdvanceFrame() override { return kFixedStepTicks; }
};

constexpr int kPlayer = 8, kEnemy = 9, kImpactPlayer = 10, kImpactEnemy = 11;
constexpr float kFieldRadius = 26.0f;

class HitCounter : public Component, public ContactReceiver2D {
public:
    int64_t hits = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++hits; }
    void OnTriggerStay2D(Collider2D&) override { ++hits; }
};

// A bullet the pattern package moves by its transform, wrapping at the field's edge.
class Bullet : public Component {
public:
    Vector2 velocity;
    void FixedUpdate() override {
        Vector2 p = transform().localPosition + velocity * Time::fixedDeltaTime();
        if (p.Magnitude() > kFieldRadius) p = p * -0.9f;
        transform().localPosition = p;
    }
};

Vector2 InField(RandomStream& random) {
    float angle = random.Range(0.0f, 6.2831853f);
    float r = kFieldRadius * std::sqrt(random.Value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

// The battle field full: 50 enemies (bodies, each with a contact capsule), 3 party members (bodies
// with a sensing circle) and 200 bullets (trigger capsules), one physics step per iteration.
void BM_PhysicsStepFullField(benchmark::State& state) {
    Runtime runtime(std::make_unique<StepClock>());
    Scene& scene = runtime.activeScene();
    PhysicsWorld& world = PhysicsWorld::Current();
    for (int a = 0; a < Layers::kCount; ++a)
        for (int b = 0; b < Layers::kCount; ++b) world.IgnoreLayerCollision(a, b, true);
    world.IgnoreLayerCollision(kPlayer, kEnemy, false);
    world.IgnoreLayerCollision(kEnemy, kEnemy, false);
    world.IgnoreLayerCollision(kImpactPlayer, kEnemy, false);
    world.IgnoreLayerCollision(kImpactEnemy, kPlayer, false);

    RandomStream random(7);
    auto body = [&](const char* name, int layer, float radius) -> GameObject& {
        GameObject& o = scene.CreateGameObject(name);
        o.setLayer(layer);
        o.transform().localPosition = InField(random);
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.setVelocity({random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)});
        o.AddComponent<CircleCollider2D>().setRadius(radius);
        o.AddComponent<HitCounter>();
        return o;
    };
    for (int i = 0; i < 50; ++i) {
        GameObject& enemy = body("enemy", kEnemy, 0.5f);
        GameObject& contact = scene.CreateGameObject("contact", &enemy.transform());
        contact.setLayer(kImpactEnemy);
        auto& capsule = contact.AddComponent<CapsuleCollider2D>();
        capsule.setIsTrigger(true);
        capsule.setSize({0.8f, 1.2f});
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& hero = body("hero", kPlayer, 0.5f);
        GameObject& sensing = scene.CreateGameObject("sensing", &hero.transform());
        sensing.setLayer(kPlayer);
        auto& circle = sensing.AddComponent<CircleCollider2D>();
        circle.setIsTrigger(true);
        circle.setRadius(6.0f);
    }
    for (int i = 0; i < 200; ++i) {
        GameObject& bullet = scene.CreateGameObject("bullet");
        bullet.setLayer(kImpactPlayer);
        bullet.transform().localPosition = InField(random);
        bullet.AddComponent<Bullet>().velocity = {random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f)};
        auto& capsule = bullet.AddComponent<CapsuleCollider2D>();
        capsule.setIsTrigger(true);
        capsule.setSize({0.4f, 1.0f});
        bullet.AddComponent<HitCounter>();
    }
    runtime.RunFrames(5);
    for (auto _ : state) runtime.RunFrame();
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["pairs"] = static_cast<double>(world.contactPairCount());
}
BENCHMARK(BM_PhysicsStepFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
