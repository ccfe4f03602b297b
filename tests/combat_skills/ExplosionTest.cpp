/*
 * Checks the pooled explosion bursts and the two ways to start one. A bullet burst takes a record,
 * a heading and a skill, and derives its rotation, sorting layer and sound from them; a hit burst
 * takes just a controller id, a colour and a flag. Bursts are used again, so the tests also cover
 * what a second Explode() resets, what it keeps, and how the end of the animation switches a burst
 * off.
 */
#include "engine/animation/Animator.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "game/combat/Explosion.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranSkill.h"
#include "tests/combat_skills/SkillFixture.h"

namespace CombatSkills {

struct ExplosionTest : SkillFixture {
    Explosion& Next() { return *explosions->GetPooledObjectInOrder()->GetComponent<Explosion>(); }
    static const Engine::SpriteRenderer& Renderer(Explosion& e) { return *e.gameObject().GetComponent<Engine::SpriteRenderer>(); }
};

TEST_F(ExplosionTest, ABulletBurstTakesItsRecordsTurnLayerAndSound) {
    struct Case {
        const char* name;
        bool freeze;
        float diagonal;
        float dirZ;
        int32_t layerType;
        float rotation;
        const char* layer;
    };
    // A frozen burst takes only its own tilt: 30 under a heading of 270 stays 30. Otherwise
    // heading and tilt add up, 270 + 90 = 360, and the sum is not wrapped to 0. Layer type 7 falls
    // back to the plain layer.
    for (const Case& c : {Case{"upright whatever the heading", true, 0.0f, 270.0f, 0, 0.0f, "Explosion"},
                          Case{"frozen with its own tilt", true, 30.0f, 270.0f, 1, 30.0f, "BackExplosion"},
                          Case{"turned with the heading", false, 90.0f, 270.0f, 2, 360.0f, "FrontExplosion"},
                          Case{"unknown layer", false, 0.0f, 45.0f, 7, 45.0f, "Explosion"}}) {
        SCOPED_TRACE(c.name);
        Explosion& e = Next();
        ExplosionInfo info{1, c.freeze, c.diagonal, c.layerType, 12};
        e.Explode(info, Engine::Color(1, 0, 0, 1), c.dirZ, KelvaranSkill{});
        EXPECT_FLOAT_EQ(e.transform().localRotation, c.rotation);
        EXPECT_EQ(Renderer(e).sortingLayerName, c.layer);
        EXPECT_TRUE(Renderer(e).enabled());
        EXPECT_EQ(e.currentExplosionSfxId, 12);
        EXPECT_EQ(e.explosionInfo, info);
        EXPECT_EQ(e.currentControllerId, 1);
    }
}

TEST_F(ExplosionTest, AHitBurstKeepsTheRecordAndPlaysNoSoundOfItsOwn) {
    Explosion& e = Next();
    ExplosionInfo info{1, false, 10.0f, 2, 12};
    // This burst leaves a rotation of 90 + 10 = 100 and the front layer, so the hit burst below
    // has to overwrite both.
    e.Explode(info, Engine::Color(1, 1, 1, 1), 90.0f, KelvaranSkill{});
    e.Explode(0, Engine::Color(1, 1, 1, 1), true);
    EXPECT_EQ(e.explosionInfo, info);
    EXPECT_EQ(e.currentExplosionSfxId, 0);
    EXPECT_FLOAT_EQ(e.transform().localRotation, 0.0f);
    EXPECT_EQ(Renderer(e).sortingLayerName, "BackExplosion");
}

TEST_F(ExplosionTest, APlayerBoundBurstTravelsWithThePlayerUntilItIsUsedAgain) {
    KelvaranCharacter& leader = SpawnLeader();
    auto& manager = runtime.activeScene().CreateGameObject("PlayerManager").AddComponent<KelvaranPlayerManager>();
    // Explode() is handed no character, so the manager's link is what leads the burst to the
    // leader.
    manager.linkedCharacter = &leader;
    leader.transform().setPosition({0, 0});
    Explosion& e = Next();
    Engine::Transform* home = e.transform().parent();
    e.transform().setPosition({2, 3});
    KelvaranSkill skill;
    skill.skillID = Explosion::kPlayerBoundSkillID;
    e.Explode(ExplosionInfo{1, true, 0.0f, 0, 0}, Engine::Color(1, 1, 1, 1), 0.0f, skill);
    EXPECT_EQ(e.transform().parent(), &leader.transform());
    leader.transform().setPosition({1, 0});
    // Becoming the leader's child does not shift the burst, so the leader's move by (1, 0) carries
    // it from (2, 3) to (3, 3).
    EXPECT_EQ(e.transform().position(), (Engine::Vector2{3, 3}));

    // Handed out again for an unrelated burst, it goes back under its pool where it was placed.
    e.transform().setPosition({-4, 0});
    e.Explode(0, Engine::Color(1, 1, 1, 1), false);
    EXPECT_EQ(e.transform().parent(), home);
    EXPECT_EQ(e.transform().position(), (Engine::Vector2{-4, 0}));
    leader.transform().setPosition({5, 0});
    EXPECT_EQ(e.transform().position(), (Engine::Vector2{-4, 0}));
}

}  // namespace CombatSkills

namespace CombatSkills {

TEST_F(ExplosionTest, ABurstSwitchesItselfOffWhenItsAnimationReachesItsLastState) {
    Explosion& e = Next();
    e.Explode(ExplosionInfo{3, true, 0.0f, 0, 0}, Engine::Color(1, 1, 1, 1), 0.0f, KelvaranSkill{});
    const Engine::Animator& animator = *e.gameObject().GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator.controller());
    Seconds(0.2);
    EXPECT_TRUE(Renderer(e).enabled());
    EXPECT_TRUE(animator.enabled());
    // The first check fell halfway through the clip; with this wait 0.6 s have passed, beyond its
    // end.
    Seconds(0.4);  // the burst's clip lasts 0.4 s
    EXPECT_FALSE(Renderer(e).enabled());
    EXPECT_FALSE(animator.enabled());
    // Used again, it plays anew.
    e.Explode(3, Engine::Color(1, 1, 1, 1), false);
    // Both were switched off when the clip ended, so a reused burst would stay unseen if Explode()
    // did not enable them again.
    EXPECT_TRUE(Renderer(e).enabled());
    EXPECT_TRUE(animator.enabled());
}

}  // namespace CombatSkills
