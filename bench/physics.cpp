#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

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

// An emitter that turns its bullets with it, as a spinning skill carries the shots it fired.
class Turner : public Component {
public:
    void FixedUpdate() override { transform().localRotation += 90.0f * Time::fixedDeltaTime(); }
};

// The battle field: enemies (bodies, each with a contact capsule), party members (bodies with a
// sensing circle) and bullets (trigger capsules), a few steps in.
struct FieldSize {
    int enemies, heroes, bullets;
    int emitters = 0;  // bullets ride this many turning emitters, a share each; 0: bullets are roots
};
constexpr FieldSize kFullField{50, 3, 200};
constexpr FieldSize kFullFieldTurningEmitters{50, 3, 200, 10};
// What the headless run's battle holds on average in its first hour: about a dozen bodies and
// thirty colliders.
constexpr FieldSize kHeadlessBattle{8, 3, 8};

class FullField {
public:
    explicit FullField(FieldSize size = kFullField) : runtime_(std::make_unique<StepClock>()) {
        Scene& scene = runtime_.activeScene();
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
        for (int i = 0; i < size.enemies; ++i) {
            GameObject& enemy = body("enemy", kEnemy, 0.5f);
            GameObject& contact = scene.CreateGameObject("contact", &enemy.transform());
            contact.setLayer(kImpactEnemy);
            auto& capsule = contact.AddComponent<CapsuleCollider2D>();
            capsule.setIsTrigger(true);
            capsule.setSize({0.8f, 1.2f});
        }
        for (int i = 0; i < size.heroes; ++i) {
            GameObject& hero = body("hero", kPlayer, 0.5f);
            GameObject& sensing = scene.CreateGameObject("sensing", &hero.transform());
            sensing.setLayer(kPlayer);
            auto& circle = sensing.AddComponent<CircleCollider2D>();
            circle.setIsTrigger(true);
            circle.setRadius(6.0f);
        }
        std::vector<Transform*> emitters;
        for (int i = 0; i < size.emitters; ++i) {
            GameObject& emitter = scene.CreateGameObject("emitter");
            emitter.transform().localPosition = InField(random) * 0.5f;
            emitter.AddComponent<Turner>();
            emitters.push_back(&emitter.transform());
        }
        for (int i = 0; i < size.bullets; ++i) {
            Transform* emitter = emitters.empty() ? nullptr : emitters[static_cast<size_t>(i) % emitters.size()];
            GameObject& bullet = scene.CreateGameObject("bullet", emitter);
            bullet.setLayer(kImpactPlayer);
            bullet.transform().localPosition = InField(random);
            bullet.AddComponent<Bullet>().velocity = {random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f)};
            auto& capsule = bullet.AddComponent<CapsuleCollider2D>();
            capsule.setIsTrigger(true);
            capsule.setSize({0.4f, 1.0f});
            bullet.AddComponent<HitCounter>();
        }
        runtime_.RunFrames(5);
    }
    Runtime& runtime() { return runtime_; }

private:
    Runtime runtime_;
};

// One physics step of the full field per iteration.
void BM_PhysicsStepFullField(benchmark::State& state) {
    FullField field;
    for (auto _ : state) field.runtime().RunFrame();
    PhysicsWorld& world = PhysicsWorld::Current();
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["pairs"] = static_cast<double>(world.contactPairCount());
}
BENCHMARK(BM_PhysicsStepFullField)->Unit(benchmark::kMicrosecond);

// The full field with its bullets riding ten turning emitters: each bullet's place comes from a
// turned parent, so every step walks up to it.
void BM_PhysicsStepTurningEmitters(benchmark::State& state) {
    FullField field(kFullFieldTurningEmitters);
    for (auto _ : state) field.runtime().RunFrame();
    state.counters["pairs"] = static_cast<double>(PhysicsWorld::Current().contactPairCount());
}
BENCHMARK(BM_PhysicsStepTurningEmitters)->Unit(benchmark::kMicrosecond);

// One physics step of a field the size of the headless run's battles, where what a step costs
// whatever it holds (the world's own bookkeeping, Box2D's step) counts more than the searches.
void BM_PhysicsStepHeadlessBattle(benchmark::State& state) {
    FullField field(kHeadlessBattle);
    for (auto _ : state) field.runtime().RunFrame();
    PhysicsWorld& world = PhysicsWorld::Current();
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["pairs"] = static_cast<double>(world.contactPairCount());
}
BENCHMARK(BM_PhysicsStepHeadlessBattle)->Unit(benchmark::kMicrosecond);

// A step of the full field after the party's layer stops or starts meeting the enemies' contacts,
// as a hero's invincibility begins on a hit and ends: beside BM_PhysicsStepFullField, what the
// toggle costs, its refilter and the contacts Box2D looks at again in the step.
void BM_PhysicsStepAfterLayerToggle(benchmark::State& state) {
    FullField field;
    PhysicsWorld& world = PhysicsWorld::Current();
    bool ignore = true;
    for (auto _ : state) {
        world.IgnoreLayerCollision(kPlayer, kImpactEnemy, ignore);
        ignore = !ignore;
        field.runtime().RunFrame();
    }
}
BENCHMARK(BM_PhysicsStepAfterLayerToggle)->Unit(benchmark::kMicrosecond);

// The contacts beginning, as a plain Box2D program would count its hits.
class BeginCounter : public b2ContactListener {
public:
    int64_t begins = 0;
    void BeginContact(b2Contact*) override { ++begins; }
};

// How the plain field's bullets move.
enum class PlainBullets {
    Placed,   // each step set where the bullet's own rule puts it, as the pattern package sets its transform
    Carried,  // given their speed, so Box2D carries them, and put back across the field at its edge
};

// The field of BM_PhysicsStepFullField in a plain Box2D world and nothing more: each body the
// engine makes for a Rigidbody2D with its collider (a dynamic body and its circle), the contact
// capsule and the sensing circle as sensors of that body, each bullet a kinematic body with its
// capsule sensor, capsules built as the engine builds them (a box between two end circles), the
// layers as filter bits of the field's matrix, and one listener counting the contacts that begin.
class PlainField {
public:
    explicit PlainField(PlainBullets moves) : world_(b2Vec2(0.0f, 0.0f)), moves_(moves) {
        world_.SetAllowSleeping(false);
        world_.SetContactListener(&contacts_);
        RandomStream random(7);
        for (int i = 0; i < 50; ++i) {
            b2Body& enemy = Character(InField(random), random);
            Circle(enemy, kEnemy, 0.5f, false);
            Capsule(enemy, kImpactEnemy, {0.8f, 1.2f});
        }
        for (int i = 0; i < 3; ++i) {
            b2Body& hero = Character(InField(random), random);
            Circle(hero, kPlayer, 0.5f, false);
            Circle(hero, kPlayer, 6.0f, true);
        }
        for (int i = 0; i < 200; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            Vector2 place = InField(random);
            def.position.Set(place.x, place.y);
            def.fixedRotation = true;
            b2Body& bullet = *world_.CreateBody(&def);
            Capsule(bullet, kImpactPlayer, {0.4f, 1.0f});
            Vector2 velocity(random.Range(-12.0f, 12.0f), random.Range(-12.0f, 12.0f));
            if (moves_ == PlainBullets::Carried) bullet.SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
            bullets_.push_back({&bullet, velocity});
        }
    }

    void Step() {
        const float dt = Time::fixedDeltaTime();
        for (Bullet& b : bullets_) {
            const b2Vec2 at = b.body->GetPosition();
            Vector2 next = Vector2(at.x, at.y) + b.velocity * dt;
            if (moves_ == PlainBullets::Placed) {
                // The engine's bullet rule: a step along, and across the field from its edge.
                if (next.Magnitude() > kFieldRadius) next = next * -0.9f;
                b.body->SetTransform(b2Vec2(next.x, next.y), 0.0f);
            } else if (next.Magnitude() > kFieldRadius) {
                b.body->SetTransform(b2Vec2(-0.9f * at.x, -0.9f * at.y), 0.0f);
            }
        }
        world_.Step(dt, 8, 3);
    }

    int64_t begins() const { return contacts_.begins; }
    int contactCount() const { return world_.GetContactCount(); }

private:
    struct Bullet {
        b2Body* body;
        Vector2 velocity;
    };

    static uint16_t Bit(int layer) { return static_cast<uint16_t>(1u << (layer - kPlayer)); }
    // The matrix of BM_PhysicsStepFullField as category and mask bits.
    static b2Filter FilterOf(int layer) {
        b2Filter f;
        f.categoryBits = Bit(layer);
        switch (layer) {
            case kPlayer: f.maskBits = Bit(kEnemy) | Bit(kImpactEnemy); break;
            case kEnemy: f.maskBits = Bit(kPlayer) | Bit(kEnemy) | Bit(kImpactPlayer); break;
            case kImpactPlayer: f.maskBits = Bit(kEnemy); break;
            default: f.maskBits = Bit(kPlayer); break;
        }
        return f;
    }

    // A moving character's body as the engine makes it for a Rigidbody2D.
    b2Body& Character(Vector2 place, RandomStream& random) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(place.x, place.y);
        def.fixedRotation = true;
        b2Body& body = *world_.CreateBody(&def);
        b2MassData mass{1.0f, b2Vec2(0.0f, 0.0f), 0.0f};
        body.SetMassData(&mass);
        body.SetLinearVelocity(b2Vec2(random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)));
        return body;
    }

    static b2FixtureDef FixtureDef(int layer, bool sensor) {
        b2FixtureDef def;
        def.isSensor = sensor;
        def.density = 0.0f;
        def.friction = 0.0f;
        def.filter = FilterOf(layer);
        return def;
    }

    static void Circle(b2Body& body, int layer, float radius, bool sensor) {
        b2CircleShape shape;
        shape.m_radius = radius;
        b2FixtureDef def = FixtureDef(layer, sensor);
        def.shape = &shape;
        body.CreateFixture(&def);
    }

    // A vertical capsule sensor.
    static void Capsule(b2Body& body, int layer, Vector2 size) {
        const float radius = size.x * 0.5f, half = size.y * 0.5f - radius;
        b2FixtureDef def = FixtureDef(layer, true);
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
    }

    b2World world_;
    BeginCounter contacts_;
    PlainBullets moves_;
    std::vector<Bullet> bullets_;
};

void BM_PlainBox2DFieldShapes(benchmark::State& state) {
    PlainField field(static_cast<PlainBullets>(state.range(0)));
    for (int i = 0; i < 5; ++i) field.Step();
    for (auto _ : state) field.Step();
    state.counters["contacts"] = field.contactCount();
    state.counters["begins"] = static_cast<double>(field.begins());
}
BENCHMARK(BM_PlainBox2DFieldShapes)
    ->ArgName("carried")
    ->Arg(static_cast<int>(PlainBullets::Placed))
    ->Arg(static_cast<int>(PlainBullets::Carried))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
