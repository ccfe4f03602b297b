#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "engine/core/ContactReceiver2D.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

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

// Counts what the engine's callbacks would report: entries as they begin, and every touching
// sensor contact once a step.
class PlainContacts : public b2ContactListener {
public:
    int64_t hits = 0;
    void BeginContact(b2Contact*) override { ++hits; }
    void CountStays(b2World& world) {
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
            if (c->IsTouching() && (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())) ++hits;
    }
};

// The same field in a plain Box2D world, written as one would without the engine: each object's
// shapes on its own body, layers as filter bits, bullets as kinematic bodies, sensors reported by
// the contact listener.
void BM_PlainBox2DStepFullField(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    PlainContacts contacts;
    world.SetContactListener(&contacts);
    auto bit = [](int layer) { return static_cast<uint16_t>(1u << (layer - kPlayer)); };
    auto filter = [&](int layer) {
        b2Filter f;
        f.categoryBits = bit(layer);
        switch (layer) {
            case kPlayer: f.maskBits = bit(kEnemy) | bit(kImpactEnemy); break;
            case kEnemy: f.maskBits = bit(kPlayer) | bit(kEnemy) | bit(kImpactPlayer); break;
            case kImpactPlayer: f.maskBits = bit(kEnemy); break;
            default: f.maskBits = bit(kPlayer); break;
        }
        return f;
    };
    auto circle = [&](b2Body& body, int layer, float radius, bool sensor) {
        b2CircleShape shape;
        shape.m_radius = radius;
        b2FixtureDef def;
        def.shape = &shape;
        def.isSensor = sensor;
        def.density = 0.0f;
        def.friction = 0.0f;
        def.filter = filter(layer);
        body.CreateFixture(&def);
    };
    // A vertical capsule: a box between two end circles, as the engine builds it.
    auto capsule = [&](b2Body& body, int layer, Vector2 size) {
        float radius = size.x * 0.5f, half = size.y * 0.5f - radius;
        b2FixtureDef def;
        def.isSensor = true;
        def.density = 0.0f;
        def.friction = 0.0f;
        def.filter = filter(layer);
        b2PolygonShape box;
        box.SetAsBox(radius, half);
        def.shape = &box;
        body.CreateFixture(&def);
        for (float end : {-half, half}) {
            b2CircleShape shape;
            shape.m_radius = radius;
            shape.m_p.Set(0.0f, end);
            def.shape = &shape;
            body.CreateFixture(&def);
        }
    };
    RandomStream random(7);
    auto body = [&](b2BodyType type, Vector2 place) -> b2Body& {
        b2BodyDef def;
        def.type = type;
        def.position.Set(place.x, place.y);
        def.fixedRotation = true;
        b2Body& made = *world.CreateBody(&def);
        if (type == b2_dynamicBody) {
            b2MassData mass{1.0f, b2Vec2(0.0f, 0.0f), 0.0f};
            made.SetMassData(&mass);
        }
        return made;
    };
    auto moving = [&](b2Body& b) {
        b.SetLinearVelocity(b2Vec2(random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)));
        return &b;
    };
    for (int i = 0; i < 50; ++i) {
        b2Body& enemy = *moving(body(b2_dynamicBody, InField(random)));
        circle(enemy, kEnemy, 0.5f, false);
        capsule(enemy, kImpactEnemy, {0.8f, 1.2f});
    }
    for (int i = 0; i < 3; ++i) {
        b2Body& hero = *moving(body(b2_dynamicBody, InField(random)));
        circle(hero, kPlayer, 0.5f, false);
        circle(hero, kPlayer, 6.0f, true);
    }
    struct PlainBullet {
        b2Body* body;
        Vector2 velocity;
    };
    std::vector<PlainBullet> bullets;
    for (int i = 0; i < 200; ++i) {
        b2Body& bullet = body(b2_kinematicBody, InField(random));
        capsule(bullet, kImpactPlayer, {0.4f, 1.0f});
        Vector2 velocity(random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f));
        bullet.SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
        bullets.push_back({&bullet, velocity});
    }
    const float dt = Time::fixedDeltaTime();
    // Box2D moves the bullets at their speed; one that would leave the field is put back as the
    // engine's bullet puts itself back.
    auto step = [&] {
        for (PlainBullet& b : bullets) {
            b2Vec2 at = b.body->GetPosition();
            Vector2 p = Vector2(at.x, at.y) + b.velocity * dt;
            if (p.Magnitude() > kFieldRadius) b.body->SetTransform(b2Vec2(-0.9f * at.x, -0.9f * at.y), 0.0f);
        }
        world.Step(dt, 8, 3);
        contacts.CountStays(world);
    };
    for (int i = 0; i < 5; ++i) step();
    for (auto _ : state) step();
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}
BENCHMARK(BM_PlainBox2DStepFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
