/*
 * Checks the bullet emitter: the angles it fans shots into, the flight and ending of bullets, and
 * the reuse of ended ones from its pool. The prefab puts a Recorder on each bullet, which logs the
 * spawn and retire calls and can take over the ending. Bullets move only as the runtime advances,
 * so the tests run it before they look at positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/bullets/Bullet.h"
#include "engine/bullets/BulletEmitter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace CombatSkills {

using namespace Engine;

// Writes down the package's calls; optionally takes over the bullet's own ending.
class Recorder : public Component, public BulletListener {
public:
    // Static because the Recorders are made from the prefab and the tests hold no instance; the
    // fixture resets both values before each test.
    static inline std::vector<std::string> log;
    static inline bool takeOver = false;
    void OnBulletSpawned(Bullet& bullet, const Bullet&) override {
        log.push_back("spawn " + std::to_string(static_cast<int>(std::lround(bullet.transform().localRotation))));
    }
    bool OnBulletRetiring(Bullet& bullet) override {
        log.push_back("retire");
        // Returning true leaves the ending to the listener, so it has to call End() itself.
        if (takeOver) bullet.End();
        return takeOver;
    }
};

struct BulletEmitterTest : ::testing::Test {
    Runtime runtime;
    BulletEmitter* emitter = nullptr;
    BulletEmitterTest() {
        runtime.RegisterScene("Field", [](Scene&) {});
        runtime.LoadScene("Field");
        runtime.RunFrame();
        Recorder::log.clear();
        Recorder::takeOver = false;
        emitter = &runtime.activeScene().CreateGameObject("Emitter").AddComponent<BulletEmitter>();
        emitter->bulletPrefab = Prefab{"Bullet", [](GameObject& o) { o.AddComponent<Recorder>(); }};
    }
};

TEST_F(BulletEmitterTest, SpreadsFanAroundTheHeading) {
    struct Case {
        BulletSpread spread;
        int count;
        std::vector<float> angles;
    };
    // With a step of 15 degrees, three Angle shots centre on the heading, two Justify shots sit
    // 7.5 to either side, and FirstNth starts at 0 and adds 15 per shot.
    for (const Case& c : {Case{BulletSpread::Single, 2, {0, 0}}, Case{BulletSpread::Angle, 3, {-15, 0, 15}},
                          Case{BulletSpread::Justify, 2, {-7.5f, 7.5f}}, Case{BulletSpread::FirstNth, 3, {0, 15, 30}}}) {
        emitter->pattern.spread = c.spread;
        emitter->pattern.count = c.count;
        emitter->pattern.angleBetween = 15.0f;
        EXPECT_EQ(emitter->ShotAngles(), c.angles) << static_cast<int>(c.spread);
    }
}

TEST_F(BulletEmitterTest, BulletsFlyAlongTheirHeadingAndRetireAtTheirRange) {
    emitter->transform().localRotation = -90.0f;  // +x
    emitter->pattern = BulletPattern{1, 6.0f, 0.0f, 3.0f, BulletSpread::Single, 0.0f};
    emitter->Play();
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"spawn -90"}));
    ASSERT_EQ(emitter->pooledBullets().size(), 1u);
    GameObject& bullet = *emitter->pooledBullets()[0].Get();
    runtime.RunSeconds(0.25);
    // 6 units per second for 0.25 s give 1.5; the tolerance allows for 0.025 s of flight lost or
    // gained to frame rounding.
    EXPECT_NEAR(bullet.transform().position().x, 1.5f, 0.15f);
    EXPECT_NEAR(bullet.transform().position().y, 0.0f, 1e-4f);
    // Turning the bullet turns its flight.
    bullet.transform().localRotation = 0.0f;
    runtime.RunSeconds(0.1);
    EXPECT_GT(bullet.transform().position().y, 0.4f);
    // The bullet has flown about 2.1 of its 3 units by now, so the range runs out within this
    // second.
    runtime.RunSeconds(1.0);
    EXPECT_FALSE(bullet.activeSelf());
    EXPECT_EQ(Recorder::log.back(), "retire");

    // The pool reuses the ended bullet.
    emitter->Play();
    EXPECT_EQ(emitter->pooledBullets().size(), 1u);
    EXPECT_TRUE(bullet.activeSelf());
}

TEST_F(BulletEmitterTest, AListenerThatTakesOverTheEndingDecidesAndLifetimeCounts) {
    Recorder::takeOver = true;
    emitter->pattern = BulletPattern{2, 1.0f, 0.5f, 0.0f, BulletSpread::Angle, 90.0f};
    emitter->Play();
    runtime.RunSeconds(0.6);
    EXPECT_EQ(std::count(Recorder::log.begin(), Recorder::log.end(), "retire"), 2);
    for (const auto& b : emitter->pooledBullets()) EXPECT_FALSE(b->activeSelf());

    emitter->Play();
    // No frame has run since Play(), so these bullets are ended by this call and not by their 0.5
    // s lifetime.
    emitter->EndAllBullets();
    for (const auto& b : emitter->pooledBullets()) EXPECT_FALSE(b->activeSelf());
}

}  // namespace CombatSkills
