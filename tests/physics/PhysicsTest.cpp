#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ContactReceiver2D.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;

namespace {

// Writes "<object> <callback> <other>" lines into one shared list.
class ContactLog : public Component, public ContactReceiver2D {
public:
    explicit ContactLog(std::vector<std::string>& lines) : lines_(lines) {}
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(Collider2D& other) override { Note("hit", other); }
    void OnCollisionExit2D(Collider2D& other) override { Note("part", other); }

private:
    void Note(const char* what, Collider2D& other) { lines_.push_back(name() + " " + what + " " + other.name()); }
    std::vector<std::string>& lines_;
};

class PhysicsTest : public ::testing::Test {
protected:
    // Steps frames until exactly `steps` more physics steps have run.
    void Steps(int steps) {
        int64_t target = PhysicsWorld::Current().stepCount() + steps;
        while (PhysicsWorld::Current().stepCount() < target) runtime.RunFrame();
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    GameObject& Object(const std::string& name, Vector2 at, int layer = 0) {
        GameObject& o = runtime.activeScene().CreateGameObject(name);
        o.transform().localPosition = at;
        o.setLayer(layer);
        o.AddComponent<ContactLog>(lines);
        return o;
    }
    CircleCollider2D& Circle(GameObject& o, float radius, bool trigger) {
        auto& c = o.AddComponent<CircleCollider2D>();
        c.setRadius(radius);
        c.setIsTrigger(trigger);
        return c;
    }

    std::vector<std::string> lines;
    Runtime runtime;
};

using Lines = std::vector<std::string>;

TEST_F(PhysicsTest, TriggerEntersStaysEveryStepAndExits) {
    GameObject& zone = Object("zone", {0, 0});
    Circle(zone, 1.0f, true);
    GameObject& mover = Object("mover", {5, 0});
    mover.AddComponent<Rigidbody2D>();
    Circle(mover, 0.5f, false);
    Steps(1);
    EXPECT_TRUE(Take().empty());

    mover.transform().localPosition = {1.2f, 0};  // game code moves the transform: the body follows
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"zone enter mover", "mover enter zone"}));
    Steps(2);
    EXPECT_EQ(Take(), (Lines{"zone stay mover", "mover stay zone", "zone stay mover", "mover stay zone"}));

    mover.transform().localPosition = {3, 0};
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"zone exit mover", "mover exit zone"}));
    Steps(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, VelocityMovesBodyAndTransformOverFixedSteps) {
    GameObject& o = Object("body", {0, 0});
    auto& rb = o.AddComponent<Rigidbody2D>();
    Circle(o, 0.5f, false);
    rb.setVelocity({2.0f, 0.0f});
    Steps(50);  // one second of steps
    EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(rb.position().x, 2.0f, 1e-3f);

    rb.setSimulated(false);
    Steps(10);
    EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, LayerMatrixAndRunTimeLayerIgnoreReportAgainWhenSwitchedBack) {
    constexpr int kPlayer = 8, kImpact = 9, kOther = 10;
    auto& world = PhysicsWorld::Current();
    world.IgnoreLayerCollision(kImpact, kOther);
    GameObject& player = Object("player", {0, 0}, kPlayer);
    player.AddComponent<Rigidbody2D>();
    Circle(player, 0.5f, false);
    GameObject& impact = Object("impact", {0.5f, 0}, kImpact);
    auto& capsule = impact.AddComponent<CapsuleCollider2D>();
    capsule.setIsTrigger(true);
    capsule.setSize({0.4f, 1.2f});
    GameObject& other = Object("other", {-0.5f, 0}, kOther);
    Circle(other, 0.3f, true);

    Steps(1);
    // "other" touches player (layers collide) but not impact (ignored in the matrix).
    EXPECT_EQ(Take(), (Lines{"player enter impact", "impact enter player", "player enter other", "other enter player"}));

    world.IgnoreLayerCollision(kPlayer, kImpact, true);  // invincibility
    EXPECT_TRUE(world.GetIgnoreLayerCollision(kImpact, kPlayer));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"player exit impact", "impact exit player", "player stay other", "other stay player"}));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"player stay other", "other stay player"}));

    world.IgnoreLayerCollision(kPlayer, kImpact, false);  // still overlapping: the pair is new again
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"player enter impact", "impact enter player", "player stay other", "other stay player"}));
}

TEST_F(PhysicsTest, IgnoredColliderPairLeavesAndComesBack) {
    GameObject& a = Object("a", {0, 0});
    auto& ca = Circle(a, 1.0f, true);
    GameObject& b = Object("b", {0.5f, 0});
    auto& cb = Circle(b, 1.0f, false);
    Steps(1);
    Take();
    PhysicsWorld::Current().IgnoreCollision(ca, cb);
    EXPECT_TRUE(PhysicsWorld::Current().GetIgnoreCollision(cb, ca));
    Steps(2);
    EXPECT_EQ(Take(), (Lines{"a exit b", "b exit a"}));
    PhysicsWorld::Current().IgnoreCollision(ca, cb, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"a enter b", "b enter a"}));
}

TEST_F(PhysicsTest, ContactsAndQueriesComeInCreationOrder) {
    // Created in an order that differs from their positions and ids in Box2D's tree.
    GameObject& sensor = Object("sensor", {0, 0});
    auto& sensing = Circle(sensor, 3.0f, true);
    std::vector<std::string> names = {"e3", "e1", "e4", "e0", "e2"};
    std::vector<float> xs = {2.0f, -1.0f, 0.5f, -2.5f, 1.0f};
    for (size_t i = 0; i < names.size(); ++i) {
        GameObject& e = Object(names[i], {xs[i], 0.1f * static_cast<float>(i)});
        e.AddComponent<Rigidbody2D>();
        Circle(e, 0.2f, false);
    }
    Steps(1);
    Lines expected;
    for (const auto& n : names) {
        expected.push_back("sensor enter " + n);
        expected.push_back(n + " enter sensor");
    }
    EXPECT_EQ(Take(), expected);

    Lines contacts;
    for (Collider2D* c : sensing.GetContacts()) contacts.push_back(c->name());
    EXPECT_EQ(contacts, names);
    EXPECT_EQ(sensing.GetContactCount(), 5);

    Lines overlap;
    for (Collider2D* c : PhysicsWorld::Current().OverlapCircleAll({0, 0}, 1.5f, Layers::kAll, false))
        overlap.push_back(c->name());
    EXPECT_EQ(overlap, (Lines{"e1", "e4", "e2"}));
}

TEST_F(PhysicsTest, DisablingAColliderTellsTheOtherSideAtOnce) {
    GameObject& zone = Object("zone", {0, 0});
    Circle(zone, 1.0f, true);
    GameObject& enemy = Object("enemy", {0.5f, 0});
    enemy.AddComponent<Rigidbody2D>();
    Circle(enemy, 0.5f, false);
    Steps(1);
    Take();
    enemy.SetActive(false);
    EXPECT_EQ(Take(), (Lines{"zone exit enemy"}));
    Steps(1);
    EXPECT_TRUE(Take().empty());
    enemy.SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"zone enter enemy", "enemy enter zone"}));
}

TEST_F(PhysicsTest, ChildColliderKeepsItsOwnLayerAndMovesWithTheBody) {
    constexpr int kBody = 8, kMelee = 9, kTarget = 10;
    PhysicsWorld::Current().IgnoreLayerCollision(kBody, kTarget);
    GameObject& enemy = Object("enemy", {0, 0}, kBody);
    auto& rb = enemy.AddComponent<Rigidbody2D>();
    Circle(enemy, 0.5f, false);
    GameObject& melee = runtime.activeScene().CreateGameObject("melee", &enemy.transform());
    melee.setLayer(kMelee);
    melee.AddComponent<ContactLog>(lines);
    auto& box = melee.AddComponent<BoxCollider2D>();
    box.setIsTrigger(true);
    box.setOffset({1.0f, 0});
    box.setSize({0.5f, 0.5f});
    GameObject& target = Object("target", {3.0f, 0}, kTarget);
    Circle(target, 0.3f, false);

    Steps(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    rb.setVelocity({5.0f, 0});
    Steps(10);  // one unit of travel; the box's far edge reaches 2.25, then more
    Steps(10);
    Lines got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], "melee enter target");  // the child trigger touched; the body's own layer did not
    for (const auto& line : got) EXPECT_EQ(line.find("enemy"), std::string::npos) << line;
}

TEST_F(PhysicsTest, SolidBodiesCollideAndReportEnterAndExit) {
    GameObject& a = Object("a", {0, 0});
    auto& ra = a.AddComponent<Rigidbody2D>();
    Circle(a, 0.5f, false);
    GameObject& b = Object("b", {3, 0});
    b.AddComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Static);
    Circle(b, 0.5f, false);
    ra.setVelocity({5.0f, 0});
    Steps(30);
    Lines got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], "a hit b");
    EXPECT_LT(a.transform().position().x, 2.05f);  // stopped by the static body
    ra.setVelocity({-5.0f, 0});
    Steps(10);
    got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "b part a");
}

TEST_F(PhysicsTest, TimeScaleZeroStopsSteps) {
    GameObject& o = Object("o", {0, 0});
    auto& rb = o.AddComponent<Rigidbody2D>();
    Circle(o, 0.5f, true);
    GameObject& zone = Object("zone", {0.2f, 0});
    Circle(zone, 0.5f, false);
    rb.setVelocity({1.0f, 0});
    Steps(1);
    Take();
    int64_t steps = PhysicsWorld::Current().stepCount();
    Vector2 at = o.transform().position();
    runtime.SetTimeScale(0.0f);
    runtime.RunFrames(30);
    EXPECT_EQ(PhysicsWorld::Current().stepCount(), steps);
    EXPECT_EQ(o.transform().position(), at);
    EXPECT_TRUE(Take().empty());  // no stay while frozen
    runtime.SetTimeScale(1.0f);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"o stay zone", "zone stay o"}));
}

TEST_F(PhysicsTest, SameInputsGiveTheSameWorld) {
    auto run = [] {
        Runtime r;
        std::vector<Vector2> out;
        std::vector<Rigidbody2D*> bodies;
        for (int i = 0; i < 12; ++i) {
            GameObject& o = r.activeScene().CreateGameObject("b" + std::to_string(i));
            o.transform().localPosition = {static_cast<float>(i % 4) * 0.7f, static_cast<float>(i / 4) * 0.7f};
            auto& rb = o.AddComponent<Rigidbody2D>();
            rb.setMass(1.0f + static_cast<float>(i % 3));
            o.AddComponent<CircleCollider2D>().setRadius(0.5f);
            rb.setVelocity({static_cast<float>(i % 5) - 2.0f, static_cast<float>(i % 3) - 1.0f});
            bodies.push_back(&rb);
        }
        r.RunFrames(120);
        for (Rigidbody2D* rb : bodies) out.push_back(rb->position());
        return out;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace

namespace {

TEST_F(PhysicsTest, MovePositionArrivesInOneStepAndTeleportIsImmediate) {
    GameObject& o = Object("o", {0, 0});
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.setBodyType(RigidbodyType2D::Kinematic);
    Circle(o, 0.5f, false);
    rb.MovePosition({0.5f, 0.25f});
    Steps(1);
    EXPECT_NEAR(o.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, 0.25f, 1e-4f);
    EXPECT_EQ(rb.velocity(), Vector2(0, 0));
    rb.setPosition({-4, 2});
    EXPECT_EQ(o.transform().position(), Vector2(-4, 2));
    EXPECT_EQ(rb.position(), Vector2(-4, 2));
}

// A step in which no pair begins or ends keeps every contact list; the next change is seen on both sides.
TEST_F(PhysicsTest, ContactListsHoldThroughQuietStepsAndFollowTheNextChange) {
    GameObject& zone = Object("zone", {0, 0});
    auto& sensing = Circle(zone, 2.0f, true);
    GameObject& near = Object("near", {0.5f, 0});
    auto& nearCircle = Circle(near, 0.3f, false);
    GameObject& far = Object("far", {-1.0f, 0});
    Circle(far, 0.3f, false);
    Steps(1);
    Take();
    auto names = [](const Collider2D& c) {
        Lines out;
        for (Collider2D* other : c.GetContacts()) out.push_back(other->name());
        return out;
    };
    for (int step = 0; step < 3; ++step) {
        Steps(1);
        EXPECT_EQ(Take(), (Lines{"zone stay near", "near stay zone", "zone stay far", "far stay zone"}));
        EXPECT_EQ(names(sensing), (Lines{"near", "far"}));
        EXPECT_TRUE(nearCircle.IsTouching(sensing));
    }

    near.transform().localPosition = {5.0f, 0};
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"zone exit near", "near exit zone", "zone stay far", "far stay zone"}));
    EXPECT_EQ(names(sensing), (Lines{"far"}));
    EXPECT_EQ(nearCircle.GetContactCount(), 0);
}

TEST_F(PhysicsTest, DestroyedObjectsLeaveTheirPairsAtTheEndOfTheFrame) {
    GameObject& zone = Object("zone", {0, 0});
    auto& sensing = Circle(zone, 1.0f, true);
    GameObject& enemy = Object("enemy", {0.5f, 0});
    Circle(enemy, 0.5f, false);
    Steps(1);
    Take();
    runtime.Destroy(enemy);
    runtime.RunFrame();
    // A step in that frame still sees the pair; the object being destroyed hears nothing more.
    Lines got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "zone exit enemy");
    for (const auto& line : got) EXPECT_EQ(line.rfind("enemy", 0), std::string::npos) << line;
    EXPECT_EQ(sensing.GetContactCount(), 0);
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

}  // namespace

namespace {
// A capsule is three shapes (a box between two end circles): a collider touching any of them is
// found, one only within its bounds beside a round end is not, and each pair is reported once.
TEST_F(PhysicsTest, CapsuleTriggersMeetByAnyPartAndOnlyByTheirShape) {
    GameObject& rod = Object("rod", {0, 0});
    auto& capsule = rod.AddComponent<CapsuleCollider2D>();
    capsule.setIsTrigger(true);
    capsule.setDirection(CapsuleDirection2D::Horizontal);
    capsule.setSize({4.0f, 1.0f});  // end circles of radius 0.5 centred at x = -1.5 and 1.5
    Circle(Object("end", {2.2f, 0}), 0.25f, false);
    Circle(Object("middle", {0, 0.6f}), 0.2f, false);
    Circle(Object("corner", {1.95f, 0.45f}), 0.05f, false);  // within the capsule's bounds, off its round end
    GameObject& other = Object("other", {-2.2f, 0});
    auto& second = other.AddComponent<CapsuleCollider2D>();
    second.setIsTrigger(true);
    second.setSize({0.5f, 1.0f});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"rod enter end", "end enter rod", "rod enter middle", "middle enter rod", "rod enter other",
                             "other enter rod"}));
}
}  // namespace

namespace {
// Colliding layers are searched from their less crowded side, so the side changes as the crowd
// thins out and comes back: each collider still touches exactly the circles overlapping it, on
// one layer (a trigger with a solid one, two triggers) and across layers, and none on ignored ones.
TEST_F(PhysicsTest, TouchingColliderIsTheSameWhicheverSideIsCrowded) {
    constexpr int kBullets = 8, kEnemies = 9, kSensors = 10;
    auto& world = PhysicsWorld::Current();
    world.IgnoreLayerCollision(kBullets, kBullets);
    world.IgnoreLayerCollision(kSensors, kBullets);
    struct Placed {
        GameObject* object;
        float radius;
        bool trigger;
    };
    std::vector<Placed> placed;
    RandomStream random(3);
    // Centres on a 0.3 grid: no two circles (radii 0.35, 0.5, 1.1) come within 0.001 of just touching.
    auto spot = [&] { return Vector2(0.3f * random.Range(-6, 7), 0.3f * random.Range(-6, 7)); };
    auto place = [&](const std::string& name, int layer, float radius, bool trigger) {
        GameObject& o = Object(name, spot(), layer);
        Circle(o, radius, trigger);
        placed.push_back({&o, radius, trigger});
    };
    for (int i = 0; i < 30; ++i) place("bullet" + std::to_string(i), kBullets, 0.35f, true);
    for (int i = 0; i < 4; ++i) place("enemy" + std::to_string(i), kEnemies, 0.5f, i % 2 == 0);
    for (int i = 0; i < 2; ++i) place("sensor" + std::to_string(i), kSensors, 1.1f, true);

    auto expectTouchingAsPlaced = [&](const std::string& when) {
        for (const Placed& self : placed) {
            Lines expected, touching;
            if (self.object->activeInHierarchy())
                for (const Placed& other : placed) {
                    if (&other == &self || !other.object->activeInHierarchy() || !(self.trigger || other.trigger)) continue;
                    if (world.GetIgnoreLayerCollision(self.object->layer(), other.object->layer())) continue;
                    Vector2 apart = self.object->transform().position() - other.object->transform().position();
                    if (apart.Magnitude() < self.radius + other.radius) expected.push_back(other.object->name());
                }
            for (Collider2D* c : self.object->GetComponent<CircleCollider2D>()->GetContacts()) touching.push_back(c->name());
            EXPECT_EQ(touching, expected) << self.object->name() << " " << when;
        }
    };
    Steps(1);
    expectTouchingAsPlaced("with the bullets crowding");
    for (size_t i = 3; i < 30; ++i) placed[i].object->SetActive(false);
    for (const Placed& p : placed) p.object->transform().localPosition = spot();
    Steps(1);
    expectTouchingAsPlaced("with three bullets left");
    for (const Placed& p : placed) p.object->SetActive(true);
    Steps(1);
    expectTouchingAsPlaced("with the bullets back");
}
}  // namespace

namespace {
// A trigger meets by the layer its object has at the step: moved to a layer the matrix keeps apart,
// it leaves a trigger and a solid collider it overlaps, and moved back it meets them again.
TEST_F(PhysicsTest, TriggerMeetsByTheLayerItHasAtTheStep) {
    constexpr int kHit = 8, kTarget = 9, kBlocked = 10;
    auto& world = PhysicsWorld::Current();
    world.IgnoreLayerCollision(kBlocked, kTarget);
    GameObject& hit = Object("hit", {0, 0}, kHit);
    Circle(hit, 1.0f, true);
    Circle(Object("zone", {0.6f, 0}, kTarget), 0.45f, true);
    GameObject& body = Object("body", {-0.6f, 0}, kTarget);
    body.AddComponent<Rigidbody2D>();
    Circle(body, 0.45f, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"hit enter zone", "zone enter hit", "hit enter body", "body enter hit"}));

    hit.setLayer(kBlocked);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"hit exit zone", "zone exit hit", "hit exit body", "body exit hit"}));
    hit.setLayer(kHit);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"hit enter zone", "zone enter hit", "hit enter body", "body enter hit"}));
}

// A trigger on a child of a body is in the simulation with the body: out of it, its pairs end; back,
// they begin again. When the body itself goes, the trigger follows its own transform and its pair
// goes on without a break. The same whether the collider it meets is older or newer, on its layer or
// on another (each looks for the other from its own side).
TEST_F(PhysicsTest, ChildTriggerFollowsItsBodyInAndOutOfTheSimulation) {
    struct Case {
        bool postFirst;
        int postLayer;
    };
    float x = 0.0f;  // each case far from the ones before
    for (const Case& k : {Case{false, 0}, Case{true, 0}, Case{true, 8}, Case{false, 8}}) {
        SCOPED_TRACE(::testing::Message() << (k.postFirst ? "post made first" : "post made last") << " on layer "
                                          << k.postLayer);
        x += 100.0f;
        auto makePost = [&] { return &Circle(Object("post", {x + 0.8f, 0}, k.postLayer), 0.5f, false); };
        CircleCollider2D* post = k.postFirst ? makePost() : nullptr;
        GameObject& enemy = Object("enemy", {x, 0});
        auto& rb = enemy.AddComponent<Rigidbody2D>();
        GameObject& melee = runtime.activeScene().CreateGameObject("melee", &enemy.transform());
        melee.AddComponent<ContactLog>(lines);
        Circle(melee, 0.5f, true);
        if (!post) post = makePost();
        auto inOrder = [&](const char* what) {
            Lines meleeSide{std::string("melee ") + what + " post", std::string("post ") + what + " melee"};
            return k.postFirst ? Lines{meleeSide[1], meleeSide[0]} : meleeSide;
        };
        Steps(1);
        EXPECT_EQ(Take(), inOrder("enter"));

        rb.setSimulated(false);
        Steps(1);
        EXPECT_EQ(Take(), inOrder("exit"));
        Steps(1);
        EXPECT_TRUE(Take().empty());
        EXPECT_EQ(post->GetContactCount(), 0);
        rb.setSimulated(true);
        Steps(1);
        EXPECT_EQ(Take(), inOrder("enter"));

        rb.setEnabled(false);
        Steps(1);
        EXPECT_EQ(Take(), inOrder("stay"));
        enemy.transform().localPosition = {x + 3.0f, 0};
        Steps(1);
        EXPECT_EQ(Take(), inOrder("exit"));
    }
}

// A solid collider made a trigger stops holding bodies back at the next step and meets them as a
// trigger; made solid again, it holds them once more.
TEST_F(PhysicsTest, ColliderMadeATriggerLetsBodiesThroughAndBackAgain) {
    GameObject& ball = Object("ball", {0, 0});
    auto& rb = ball.AddComponent<Rigidbody2D>();
    Circle(ball, 0.5f, false);
    GameObject& wall = Object("wall", {2, 0});
    wall.AddComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Static);
    auto& gate = Circle(wall, 0.5f, false);
    rb.setVelocity({5.0f, 0});
    Steps(20);
    EXPECT_EQ(Take(), (Lines{"ball hit wall", "wall hit ball"}));
    EXPECT_LT(ball.transform().position().x, 1.05f);

    gate.setIsTrigger(true);
    rb.setVelocity({5.0f, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"ball part wall", "wall part ball", "ball enter wall", "wall enter ball"}));
    Steps(10);
    EXPECT_GT(ball.transform().position().x, 1.5f);
    ball.transform().localPosition = {0, 0};
    gate.setIsTrigger(false);
    rb.setVelocity({5.0f, 0});
    Steps(20);
    Lines got = Take();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "wall hit ball");
    EXPECT_LT(ball.transform().position().x, 1.05f);
}

// The circle query finds triggers only when asked to, each by its own shape, with the solid ones in
// creation order, and only on the layers asked for.
TEST_F(PhysicsTest, OverlapCircleFindsTriggersWhenAskedInCreationOrder) {
    Circle(Object("far", {3.0f, 0}), 0.5f, true);
    GameObject& rod = Object("rod", {0, 1.0f}, 8);
    auto& capsule = rod.AddComponent<CapsuleCollider2D>();
    capsule.setIsTrigger(true);
    capsule.setDirection(CapsuleDirection2D::Horizontal);
    capsule.setSize({4.0f, 0.4f});
    Circle(Object("solid", {-0.5f, 0}), 0.3f, false);
    Circle(Object("sensor", {0.4f, 0}), 0.3f, true);
    Steps(1);
    auto names = [](const std::vector<Collider2D*>& found) {
        Lines out;
        for (const Collider2D* c : found) out.push_back(c->name());
        return out;
    };
    auto& world = PhysicsWorld::Current();
    EXPECT_EQ(names(world.OverlapCircleAll({0, 0}, 1.0f)), (Lines{"rod", "solid", "sensor"}));
    EXPECT_EQ(names(world.OverlapCircleAll({0, 0}, 1.0f, Layers::kAll, false)), (Lines{"solid"}));
    EXPECT_EQ(names(world.OverlapCircleAll({0, 0}, 1.0f, Layers::Bit(8))), (Lines{"rod"}));
    EXPECT_EQ(names(world.OverlapCircleAll({1.5f, 0.2f}, 0.7f)), (Lines{"rod"}));
    EXPECT_TRUE(names(world.OverlapCircleAll({2.1f, 1.3f}, 0.12f)).empty());  // within the rod's bounds, off its round end
}
}  // namespace

namespace {
// A layer toggle reaches the solid contacts of its layers: a body resting on a post of a toggled
// layer parts from it and meets it again, by a pair of layers or by a layer's whole mask, while a
// pair resting on other layers goes on without a word.
TEST_F(PhysicsTest, LayerToggleReachesTheSolidContactsOfItsLayers) {
    constexpr int kHero = 8, kFoe = 9, kCrates = 10;
    auto& world = PhysicsWorld::Current();
    auto resting = [&](const std::string& name, const std::string& post, float x, int layer, int postLayer) {
        GameObject& o = Object(name, {x, 0}, layer);
        o.AddComponent<Rigidbody2D>().setVelocity({2.0f, 0});
        Circle(o, 0.5f, false);
        GameObject& p = Object(post, {x + 1.5f, 0}, postLayer);
        p.AddComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Static);
        Circle(p, 0.5f, false);
    };
    resting("hero", "foe", 0.0f, kHero, kFoe);
    resting("crate", "stack", 10.0f, kCrates, kCrates);
    Steps(30);
    EXPECT_EQ(Take(), (Lines{"hero hit foe", "foe hit hero", "crate hit stack", "stack hit crate"}));

    world.IgnoreLayerCollision(kFoe, kHero, true);  // as the hero's health does while it is invincible
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"hero part foe", "foe part hero"}));
    world.IgnoreLayerCollision(kFoe, kHero, false);
    Steps(2);  // Box2D makes the contact again at the end of a step and finds it touching at the next
    EXPECT_EQ(Take(), (Lines{"hero hit foe", "foe hit hero"}));

    world.SetLayerCollisionMask(kHero, world.GetLayerCollisionMask(kHero) & ~Layers::Bit(kFoe));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"hero part foe", "foe part hero"}));
    EXPECT_TRUE(world.GetIgnoreLayerCollision(kFoe, kHero));
    world.SetLayerCollisionMask(kHero, Layers::kAll);
    Steps(2);
    EXPECT_EQ(Take(), (Lines{"hero hit foe", "foe hit hero"}));
}

// Says on which component of its object a callback arrived; the first of an object's tellers can
// take the collider it meets out of the world.
class Teller : public Component, public ContactReceiver2D {
public:
    Teller(std::vector<std::string>& lines, std::string tag, bool takesOut = false)
        : lines_(lines), tag_(std::move(tag)), takesOut_(takesOut) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        lines_.push_back(tag_ + " enter " + other.name());
        if (takesOut_) other.gameObject().SetActive(false);
    }
    void OnTriggerExit2D(Collider2D& other) override { lines_.push_back(tag_ + " exit " + other.name()); }

private:
    std::vector<std::string>& lines_;
    std::string tag_;
    bool takesOut_;
};

// An object's receivers are told in the order of its components, a disabled one skipped; one that
// takes the other collider out ends the pair at once, so the receivers after it and the other side
// hear only that it ended.
TEST_F(PhysicsTest, ReceiversHearInComponentOrderUntilACallbackEndsThePair) {
    GameObject& trap = runtime.activeScene().CreateGameObject("trap");
    trap.AddComponent<Teller>(lines, "first");
    trap.AddComponent<Teller>(lines, "off").setEnabled(false);
    Circle(trap, 1.0f, true);
    trap.AddComponent<Teller>(lines, "second", true);
    trap.AddComponent<Teller>(lines, "third");
    GameObject& mouse = runtime.activeScene().CreateGameObject("mouse");
    mouse.transform().localPosition = {0.5f, 0};
    mouse.AddComponent<Teller>(lines, "mouse");
    Circle(mouse, 0.3f, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"first enter mouse", "second enter mouse", "first exit mouse", "second exit mouse",
                             "third exit mouse"}));
    EXPECT_FALSE(mouse.activeSelf());
    Steps(1);
    EXPECT_TRUE(Take().empty());
}

// One step's callbacks come pair by pair in the order of the pairs' older colliders, then of their
// newer ones, the older side told first: whether the pair is a solid contact or a trigger's, found
// from a crowded layer or a quiet one, and whether it begins, goes on or ends at that step.
TEST_F(PhysicsTest, OneStepsCallbacksComeInTheOrderOfTheirPairs) {
    constexpr int kShots = 8, kFoes = 9;
    GameObject& walker = Object("walker", {6.0f, 0}, kFoes);
    Circle(walker, 0.4f, false);
    GameObject& wall = Object("wall", {-3.0f, 0});
    wall.AddComponent<Rigidbody2D>().setBodyType(RigidbodyType2D::Static);
    Circle(wall, 0.5f, false);
    Circle(Object("zone", {3.0f, 0}), 1.0f, true);
    std::vector<GameObject*> shots;
    for (int i = 0; i < 4; ++i) {
        shots.push_back(&Object("shot" + std::to_string(i), {2.3f + 0.45f * static_cast<float>(i), 0.2f}, kShots));
        Circle(*shots.back(), 0.2f, true);
    }
    GameObject& ball = Object("ball", {-1.0f, 0});
    ball.AddComponent<Rigidbody2D>().setVelocity({-8.0f, 0});
    Circle(ball, 0.5f, false);
    Steps(1);
    Lines entered = {"zone enter shot0", "shot0 enter zone", "zone enter shot1", "shot1 enter zone",
                     "zone enter shot2", "shot2 enter zone", "zone enter shot3", "shot3 enter zone"};
    EXPECT_EQ(Take(), entered);

    Steps(10);  // the ball reaches the wall; the shots stay in the zone
    Lines got = Take();
    ASSERT_GE(got.size(), 10u);
    auto hit = std::find(got.begin(), got.end(), "wall hit ball");
    ASSERT_NE(hit, got.end());
    // In the step it hits, the wall's pair comes before the zone's, the wall being the older.
    EXPECT_EQ(*std::next(hit), "ball hit wall");
    EXPECT_EQ(std::vector<std::string>(std::next(hit, 2), std::next(hit, 4)), (Lines{"zone stay shot0", "shot0 stay zone"}));

    walker.transform().localPosition = {3.0f, -0.5f};
    shots[1]->transform().localPosition = {9.0f, 0};
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"walker enter zone", "zone enter walker", "zone stay shot0", "shot0 stay zone",
                             "zone exit shot1", "shot1 exit zone", "zone stay shot2", "shot2 stay zone",
                             "zone stay shot3", "shot3 stay zone"}));
}
}  // namespace

namespace {
// Overlaps are swept along x from each collider's left edge to its right: shapes whose bounds
// only just touch, on either axis and whichever side is solid, still meet, and a hair apart they
// do not.
TEST_F(PhysicsTest, CollidersWhoseBoundsJustTouchMeetOnEitherAxis) {
    Circle(Object("zone", {0, 0}), 1.0f, true);
    Circle(Object("right", {2.0f, 0}), 1.0f, false);
    Circle(Object("above", {0, 2.0f}), 1.0f, true);
    Circle(Object("left", {-2.01f, 0}), 1.0f, false);
    Circle(Object("below", {0, -2.01f}), 1.0f, true);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"zone enter right", "right enter zone", "zone enter above", "above enter zone"}));
}
// Two trigger circles meet exactly when their boxes and Box2D's general overlap test say they do, also
// within a hair of touching and far from the origin, where rounding is coarsest.
TEST_F(PhysicsTest, TriggerCirclesMeetAsTheGeneralOverlapTestSays) {
    struct Case {
        Vector2 at;
        float radiusA, radiusB;
    };
    const Case cases[] = {{{0, 0}, 1.0f, 0.5f}, {{1000.0f, -250.0f}, 3.0f, 0.25f}, {{-7.5f, 40.0f}, 0.05f, 0.05f}};
    const float nudges[] = {-1e-3f, -2e-4f, -1e-4f, -3e-5f, -1e-6f, 0.0f, 1e-6f, 3e-5f, 1e-4f, 2e-4f, 1e-3f};
    for (const Case& k : cases)
        for (float nudge : nudges)
            for (Vector2 direction : {Vector2(1, 0), Vector2(0.6f, 0.8f)}) {
                SCOPED_TRACE(std::to_string(k.at.x) + " " + std::to_string(k.radiusA) + " nudge " + std::to_string(nudge));
                const float distance = k.radiusA + k.radiusB + nudge;
                const Vector2 other(k.at.x + direction.x * distance, k.at.y + direction.y * distance);
                GameObject& a = Object("a", k.at);
                GameObject& b = Object("b", other);
                Circle(a, k.radiusA, true);
                Circle(b, k.radiusB, true);
                b2CircleShape shapeA, shapeB;
                shapeA.m_radius = k.radiusA;
                shapeB.m_radius = k.radiusB;
                const b2Transform placeA(b2Vec2(k.at.x, k.at.y), b2Rot(0.0f));
                const b2Transform placeB(b2Vec2(other.x, other.y), b2Rot(0.0f));
                // The shapes' boxes are tested first, as by any broad phase.
                b2AABB boxA, boxB;
                shapeA.ComputeAABB(&boxA, placeA, 0);
                shapeB.ComputeAABB(&boxB, placeB, 0);
                const bool overlap = b2TestOverlap(boxA, boxB) && b2TestOverlap(&shapeA, 0, &shapeB, 0, placeA, placeB);
                Steps(1);
                EXPECT_EQ(Take(), overlap ? (Lines{"a enter b", "b enter a"}) : Lines{});
                runtime.Destroy(a);
                runtime.Destroy(b);
                Steps(1);
                Take();
            }
}

}  // namespace
