/*
 * Checks how a bullet's damage record is put together when it is fired, and what ends its flight
 * afterwards. Fire() hands a skill and its projectile row to the emitter, plays it and returns a
 * bullet from the emitter's pool. Tests then call OnColliding() directly, let time run, send
 * battle events, or play the full chain from animator clip to capsule to target. The end of a
 * bullet shows in isBulletAlive and in its inactive object, and the burst count tells an explosion
 * from a silent removal.
 */
#include <functional>
#include <optional>
#include <vector>

#include "engine/bullets/Bullet.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "game/combat/KelvaranBullet.h"
#include "game/combat/KelvaranBulletEmitter.h"
#include "game/common/SceneLayers.h"
#include "game/tools/BattleEvent.h"
#include "tests/combat_skills/SkillFixture.h"

namespace CombatSkills {

TEST(BulletCritical, TheWholeChanceIsGuaranteedAndTheFractionRolls) {
    // S1 = 2, S2 = 3, S3 = 4, S4 = 5, skill adds 0.5 to the first step.
    struct Case {
        double chance, guaranteed, next, rolled;
    };
    for (const Case& c : {Case{0.4, 1.0, 2.5, 0.4}, Case{1.0, 2.5, 3.0, 0.0}, Case{2.5, 7.5, 4.0, 0.5},
                          Case{3.2, 30.0, 5.0, 0.2}, Case{4.7, 150.0, 1.0, 0.7}}) {
        const auto got = KelvaranBullet::ComposeCritical(c.chance, 2.0, 3.0, 4.0, 5.0, 0.5);
        EXPECT_DOUBLE_EQ(got.guaranteed, c.guaranteed) << c.chance;
        EXPECT_DOUBLE_EQ(got.nextMultiplier, c.next) << c.chance;
        // Taking the whole part off 3.2 does not leave exactly 0.2 in binary, hence the tolerance.
        EXPECT_NEAR(got.chance, c.rolled, 1e-12) << c.chance;
    }
}

struct KelvaranBulletTest : SkillFixture {
    KelvaranBulletEmitter* emitter = nullptr;
    // Loads a table only while it is empty, so one that is already there is reused. The loaders
    // return an optional that is empty on success. EXPECT is needed because the fatal ASSERT
    // macros cannot be used in a constructor.
    KelvaranBulletTest() {
        if (assets.GetProjectileInfoCount() == 0) {
            EXPECT_FALSE(assets.SetProjectileInfos().has_value());
        }
        if (assets.GetExplosionInfoCount() == 0) {
            EXPECT_FALSE(assets.SetExplosionInfos().has_value());
        }
        emitter = &runtime.activeScene().CreateGameObject("Emitter").AddComponent<KelvaranBulletEmitter>();
        emitter->bulletPrefab = Engine::Prefab{"Bullet", [](Engine::GameObject& o) { KelvaranBullet::BuildPrefab(o); }};
    }
    // Gives one slow bullet a life of 10 s, so that it does not run out in tests about something
    // else. Tests overwrite single fields of the returned skill before they fire it.
    KelvaranSkill Skill(TargetingType targeting, int32_t penetrate, bool robust) {
        KelvaranSkill skill;
        skill.skillID = 3;
        skill.projectileID = 1;
        skill.explosionID = 1;
        skill.projectileCnt = 1;
        skill.projectileSpeed = 1.0f;
        skill.skillDuration = 10.0f;
        skill.targetingType = targeting;
        skill.penetrate = penetrate;
        skill.isRobust = robust;
        return skill;
    }
    KelvaranBullet& Fire(const KelvaranSkill& skill, KelvaranCharacter* owner) {
        emitter->SetBulletEmitter(skill, assets.GetProjectileInfo(skill.projectileID), owner, Engine::Color(1, 1, 1, 1), 0);
        emitter->Play();
        Engine::GameObject* last = nullptr;
        // Picks the last active bullet in pool order, which need not be the newest one. Play()
        // must have left at least one active, because the result is dereferenced below.
        for (const auto& b : emitter->pooledBullets())
            if (b->activeSelf()) last = b.Get();
        return *last->GetComponent<KelvaranBullet>();
    }
};

TEST_F(KelvaranBulletTest, PenetrationDecidesOnWhichHitTheBulletExplodes) {
    struct Case {
        const char* name;
        TargetingType targeting;
        int32_t penetrate;
        bool robust;
        int hitsUntilGone;  // 0: never within five
    };
    // OneTarget ends on the first hit even with penetrate 5, so the targeting type outranks the
    // count. With penetrate 2 the first two hits use the count up and the third ends the bullet. A
    // robust bullet flies on although its count is 0 from the start.
    for (const Case& c : {Case{"one target", TargetingType::OneTarget, 5, false, 1},
                          Case{"penetrate 2", TargetingType::MultiTarget, 2, false, 3},
                          Case{"robust", TargetingType::MultiTarget, 0, true, 0}}) {
        SCOPED_TRACE(c.name);
        KelvaranCharacter& enemy = Target();
        KelvaranBullet& bullet = Fire(Skill(c.targeting, c.penetrate, c.robust), &enemy);
        // Bursts are compared as a difference, since earlier rows have already added to the count.
        const int burstsBefore = Bursts();
        int gone = 0;
        for (int hit = 1; hit <= 5 && !gone; ++hit) {
            bullet.OnColliding();
            if (!bullet.isBulletAlive) gone = hit;
        }
        EXPECT_EQ(gone, c.hitsUntilGone);
        if (gone) {
            EXPECT_FALSE(bullet.gameObject().activeSelf());
            EXPECT_EQ(Bursts(), burstsBefore + 1);
        }
    }
}

TEST_F(KelvaranBulletTest, ABulletReadyToExplodeExplodesOnItsFirstContact) {
    KelvaranCharacter& enemy = Target();
    // Penetration 3 and robustness would each carry the bullet past this contact, so its end shows
    // that the ready mark outranks both.
    KelvaranBullet& bullet = Fire(Skill(TargetingType::MultiTarget, 3, true), &enemy);
    bullet.EnableReadyToExplode();
    bullet.OnColliding();
    EXPECT_FALSE(bullet.isBulletAlive);
}

TEST_F(KelvaranBulletTest, ABattleResetEndsFlyingBulletsWithoutABurst) {
    KelvaranCharacter& enemy = Target();
    KelvaranBullet& bullet = Fire(Skill(TargetingType::OneTarget, 0, false), &enemy);
    const int before = Bursts();
    // The event names no bullet, so a fired bullet has to be listening for it on its own.
    BattleEvent::Trigger(BattleEventType::DestroyAllBullets);
    EXPECT_FALSE(bullet.isBulletAlive);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(Bursts(), before);

    // Switched off from outside, a bullet no longer answers battle events.
    KelvaranBullet& other = Fire(Skill(TargetingType::OneTarget, 0, false), &enemy);
    other.gameObject().SetActive(false);
    // No method of the bullet was called: switching its object off must clear the alive mark by
    // itself.
    EXPECT_FALSE(other.isBulletAlive);
    BattleEvent::Trigger(BattleEventType::InitBattle);
    EXPECT_FALSE(other.gameObject().activeSelf());
}

TEST_F(KelvaranBulletTest, TheShownBulletsAreTheScenesInTheOrderMade) {
    KelvaranCharacter& enemy = Target();
    const KelvaranSkill skill = Skill(TargetingType::OneTarget, 0, false);
    KelvaranBullet& first = Fire(skill, &enemy);
    KelvaranBullet& second = Fire(skill, &enemy);
    KelvaranBullet& third = Fire(skill, &enemy);
    // The second bullet is switched off only after the third was fired. Done earlier, the pool
    // could hand its object out again and there would be two bullets instead of three.
    second.gameObject().SetActive(false);
    EXPECT_EQ(KelvaranBullet::Shown(), runtime.FindObjectsOfType<KelvaranBullet>());
    EXPECT_EQ(KelvaranBullet::Shown(), (std::vector<KelvaranBullet*>{&first, &third}));
    runtime.Destroy(third.gameObject());
    // The destruction gets a frame to go through before the list is read again.
    runtime.RunFrames(1);
    EXPECT_EQ(KelvaranBullet::Shown(), (std::vector<KelvaranBullet*>{&first}));
}

TEST_F(KelvaranBulletTest, TheEndOfTheLifetimeExplodesTheBullet) {
    KelvaranCharacter& enemy = Target();
    KelvaranSkill skill = Skill(TargetingType::OneTarget, 0, false);
    skill.skillDuration = 0.5f;
    KelvaranBullet& bullet = Fire(skill, &enemy);
    const int before = Bursts();
    // Runs 0.1 s past the lifetime of 0.5 s, which leaves room for whole frame steps.
    Seconds(0.6);
    EXPECT_FALSE(bullet.isBulletAlive);
    EXPECT_EQ(Bursts(), before + 1);
}

TEST_F(KelvaranBulletTest, SortingFollowsTheHeightAndLeftwardShotsFlip) {
    KelvaranCharacter& enemy = Target();
    struct Case {
        float y;
        int order;
    };
    // The order is minus ten times the height with the fraction dropped: 1.23 gives -12.3 and then
    // -12, and -1.23 gives 12. Rounding down would turn the first into -13. Lower bullets thus get
    // the higher order and are drawn in front.
    for (const Case& c : {Case{1.23f, -12}, Case{-1.23f, 12}}) {
        emitter->transform().setPosition({0, c.y});
        KelvaranBullet& bullet = Fire(Skill(TargetingType::OneTarget, 0, false), &enemy);
        EXPECT_EQ(bullet.spriteRenderer()->sortingOrder, c.order);
        // Ends this bullet so that the next Fire() finds only its own one active.
        bullet.Destroy();
    }
    struct Flip {
        float heading;
        bool vertical, horizontal;
        Engine::Vector2 scale;
    };
    // Heading 90 points along -x and -90 along +x, so only the first two rows fly to the left. If
    // both flips are allowed the vertical one wins and gives {1, -1}; the horizontal one alone
    // gives {-1, 1}. Straight down, at 180, does not count as leftward and keeps {1, 1}.
    for (const Flip& f : {Flip{90.0f, true, true, {1, -1}}, Flip{90.0f, false, true, {-1, 1}},
                          Flip{-90.0f, true, true, {1, 1}}, Flip{180.0f, true, false, {1, 1}}}) {
        emitter->transform().localRotation = f.heading;
        KelvaranSkill skill = Skill(TargetingType::OneTarget, 0, false);
        skill.doVerticalFlip = f.vertical;
        skill.doHorizontalFlip = f.horizontal;
        KelvaranBullet& bullet = Fire(skill, &enemy);
        EXPECT_EQ(bullet.spriteWrapper()->transform().localScale, f.scale) << f.heading;
        bullet.Destroy();
    }
}

TEST_F(KelvaranBulletTest, AnEnemyBulletDealsTheEnemyPowerTimesTheSkill) {
    KelvaranCharacter& enemy = Target();
    KelvaranSkill skill = Skill(TargetingType::OneTarget, 0, false);
    skill.power = 2.0;
    skill.criticalChance = 0.25f;
    KelvaranBullet& bullet = Fire(skill, &enemy);
    // The record is complete as soon as the bullet is fired, so no frame has to run before it is
    // read.
    const Impact& record = bullet.impactOnTouch->impact;
    EXPECT_EQ(record.power, assets.GetEnemyPower(enemy.characterLevel, false) * BigDecimal(2.0));
    // The skill's chance and the shooter's own chance are added, not multiplied.
    EXPECT_NEAR(record.criticalChance, 0.25 + enemy.characterStatManager()->criticalChance(), 1e-6);
    EXPECT_EQ(record.knockbackPower, 0.0f);
    EXPECT_EQ(record.elemAttr, 0);
    EXPECT_EQ(bullet.impactOnTouch->hitSoundSfx, bullet.projectileInfo->hitSfxID);
}

}  // namespace CombatSkills

namespace CombatSkills {

TEST_F(KelvaranBulletTest, APlayerBulletMultipliesItsSynergiesKindSetAndCriticalSteps) {
    KelvaranCharacter& leader = SpawnLeader();
    hub.aggregatedPower = BigDecimal(100);
    // Every synergy starts at the neutral factor 1.0, so only Fire and Assassin can change the
    // power.
    hub.synergyAttributeStats.fill(1.0);
    hub.synergyAttributeStats[static_cast<size_t>(SynergyAttribute::Fire)] = 1.5;
    hub.synergyAttributeStats[static_cast<size_t>(SynergyAttribute::Assassin)] = 2.0;
    hub.kelvaranIdleSkillMultipliers[static_cast<size_t>(KelvaranIdleSkillType::Basic)] = 2.0;
    // The explicit reference return type is required: a plain lambda would return a copy of the
    // stat, and the assignments below would not compile.
    auto stat = [&](CharacterStatType t) -> double& { return hub.playerCharacterStats[static_cast<size_t>(t)]; };
    stat(CharacterStatType::CriticalChance) = 1.25;
    stat(CharacterStatType::CriticalMultiplierStep1) = 2.0;
    stat(CharacterStatType::CriticalMultiplierStep2) = 3.0;
    // Only set 2 yields 3.0, so the factor 3 in the expected power appears only if the skill's own
    // set number is passed on.
    SkillLinks::Current().skillSetDamageDelta = [](int32_t set) { return set == 2 ? 3.0 : 1.0; };

    struct Case {
        const char* name;
        std::vector<SynergyAttribute> attributes;
        double power;  // before the critical steps
        int32_t element;
    };
    // The first row is 100 * 0.5 for the skill * 2 for the Basic kind * 3 for the set = 300. The
    // second also multiplies by 1.5 and 2 for its two synergies, which gives 900. Its element is
    // Fire although Assassin is in the list too.
    for (const Case& c : {Case{"no attributes", {}, 100 * 0.5 * 2 * 3, 0},
                          Case{"fire assassin", {SynergyAttribute::Fire, SynergyAttribute::Assassin}, 100 * 1.5 * 2 * 0.5 * 2 * 3,
                               static_cast<int32_t>(SynergyAttribute::Fire)}}) {
        SCOPED_TRACE(c.name);
        KelvaranSkill skill = Skill(TargetingType::OneTarget, 0, false);
        skill.power = 0.5;
        skill.criticalMultiplier = 0.5;
        skill.kelvaranIdleSkillType = KelvaranIdleSkillType::Basic;
        skill.kelvaranSkillSetNum = 2;
        skill.dealingType = DealingType::BasicSkill;
        skill.referenceIdx = 4;
        skill.attributes = c.attributes;
        KelvaranBullet& bullet = Fire(skill, &leader);
        const Impact& record = bullet.impactOnTouch->impact;
        // Chance 1.25: (S1 + m) is sure, S2 may follow at 0.25.
        EXPECT_NEAR(record.power.ToDouble(), c.power * 2.5, 1e-6);
        // The sure factor 2 + 0.5 is already inside the power, which makes 750 and 2250 for the
        // two rows. The step still to be rolled stays outside it, as a multiplier and a chance, so
        // that it is not counted twice.
        EXPECT_DOUBLE_EQ(record.criticalMultiplier, 3.0);
        EXPECT_NEAR(record.criticalChance, 0.25, 1e-9);
        EXPECT_EQ(record.elemAttr, c.element);
        EXPECT_EQ(record.referenceIdx, 4);
        EXPECT_EQ(bullet.impactOnTouch->gameObject().layer(), SceneLayers::NameToLayer("ImpactOnTouchPlayer"));
        bullet.Destroy();
    }
}

}  // namespace CombatSkills

namespace CombatSkills {

TEST(SkillEmitterProfile, BoomerangsComeBackAndToZeroProfilesStop) {
    struct Case {
        KelvaranEmitterProfileType type;
        float acceleration;
        bool stopsAtZero;
    };
    for (const Case& c : {Case{KelvaranEmitterProfileType::SKILL_BOOMERANG, -4.0f, false},
                          Case{KelvaranEmitterProfileType::SKILL_LINEAR_BACK_TO_ZERO, -2.0f, true},
                          Case{KelvaranEmitterProfileType::SKILL_LINEAR, 0.0f, true}}) {
        // For speed 4 over 2 s the boomerang gets -2 * 4 / 2 = -4: it stands still at 1 s and is
        // back at 2 s. Back-to-zero gets -4 / 2 = -2 and comes to rest just as its time ends. The
        // boomerang must not stop at zero speed, or it would hang at its farthest point.
        const Engine::EmitterProfile p = KelvaranBulletEmitter::ProfileFor(c.type, 4.0f, 2.0f);
        EXPECT_FLOAT_EQ(p.acceleration, c.acceleration) << p.name;
        EXPECT_EQ(p.stopsAtZeroSpeed, c.stopsAtZero) << p.name;
    }
}

TEST_F(KelvaranBulletTest, ABoomerangReturnsToWhereItWasThrown) {
    KelvaranCharacter& enemy = Target();
    KelvaranSkill skill = Skill(TargetingType::OneTarget, 0, false);
    skill.skillID = 8;
    skill.emitterProfileType = KelvaranEmitterProfileType::SKILL_BOOMERANG;
    skill.projectileSpeed = 4.0f;
    skill.skillDuration = 2.0f;
    emitter->transform().localRotation = -90.0f;
    KelvaranBullet& bullet = Fire(skill, &enemy);
    // The distance is 4t - 2t * t, so the bullet is about 2 away after 1 s and about 0.38 after
    // 1.9 s, below the limit of 0.3 * 2 = 0.6. The second reading comes before the 2 s life ends,
    // while the bullet is still flying.
    Seconds(1.0);
    const float far = bullet.transform().position().x;
    EXPECT_GT(far, 1.5f);
    Seconds(0.9);
    EXPECT_LT(std::abs(bullet.transform().position().x), 0.3f * far);
}

}  // namespace CombatSkills

namespace CombatSkills {

// A bullet's capsule starts off; only its projectile clip's "ImpactOn" event switches it on, so this
// plays the bullet's animator instead of calling the collision.
TEST_F(KelvaranBulletTest, AFiredBulletHitsOnceItsClipSwitchesItsCapsuleOn) {
    static bool powerLoaded = false;
    if (!powerLoaded) {
        EXPECT_FALSE(assets.SetEnemyPowerList().has_value());
        powerLoaded = true;
    }
    KelvaranCharacter& shooter = Target(CharacterType::Enemy, "Shooter");
    // The shooter stands 20 units below the path, so the bullet, which starts at the emitter,
    // meets only the victim.
    shooter.transform().setPosition({0.0f, -20.0f});
    KelvaranCharacter& victim = Target(CharacterType::Enemy, "Victim");
    victim.transform().setPosition({2.0f, 0.0f});
    emitter->transform().setPosition({0.0f, 0.0f});
    emitter->transform().localRotation = -90.0f;  // along +x
    KelvaranSkill skill = Skill(TargetingType::OneTarget, 0, false);
    skill.projectileSpeed = 8.0f;
    skill.skillDuration = 2.0f;
    skill.power = 1.0;
    KelvaranBullet& bullet = Fire(skill, &shooter);
    ASSERT_TRUE(bullet.spriteWrapper()->GetComponent<Engine::Animator>()->controller());
    EXPECT_FALSE(bullet.impactOnTouch->impactEnabled);
    // One frame is enough for the animator to reach the clip's events. Until then the capsule is
    // off and a contact would do nothing.
    runtime.RunFrame();
    EXPECT_TRUE(bullet.impactOnTouch->impactEnabled);
    EXPECT_TRUE(bullet.isReadyToExplode) << "the clip's EnableReadyToExplode";
    // At speed 8 the bullet can cover 4 units in this time, so it reaches the victim at 2 long
    // before its life of 2 s is over. Its end must therefore come from the hit.
    Seconds(0.5);
    EXPECT_LT(HP(victim), 100000.0);
    EXPECT_FALSE(bullet.isBulletAlive) << "a one-target bullet ends on its hit";
}

}  // namespace CombatSkills

namespace CombatSkills {

// The shipped content's penetrating skill, fired through two targets in a row: its clip leaves the
// bullet unready to explode, so the first hit only counts down its penetration.
TEST_F(KelvaranBulletTest, AShippedPenetratingBulletPassesThroughItsFirstTarget) {
    if (assets.GetKelvaranSkillsTotalCnt() == 0) {
        EXPECT_FALSE(assets.SetKelvaranSkills().has_value());
    }
    static bool powerLoaded = false;
    if (!powerLoaded) {
        EXPECT_FALSE(assets.SetEnemyPowerList().has_value());
        powerLoaded = true;
    }
    std::optional<KelvaranSkill> penetrating;
    for (int32_t id = 0; id < assets.GetKelvaranSkillsTotalCnt() && !penetrating; ++id) {
        KelvaranSkill skill = assets.GetSkill(id);
        // The bullet has to survive its first hit through penetration alone, so robust skills are
        // left out. Several projectiles or repeats are excluded too, since another bullet could
        // then be the one that hurts the second target.
        if (skill.targetingType == TargetingType::MultiTarget && !skill.isRobust && skill.penetrate > 0 &&
            skill.projectileCnt == 1 && skill.repeatCount <= 1 && skill.projectileSpeed > 0.0f)
            penetrating = skill;
    }
    ASSERT_TRUE(penetrating) << "the content has a single-shot penetrating skill";
    KelvaranCharacter& shooter = Target(CharacterType::Enemy, "Shooter");
    shooter.transform().setPosition({0.0f, -20.0f});
    KelvaranCharacter& first = Target(CharacterType::Enemy, "First");
    first.transform().setPosition({2.0f, 0.0f});
    KelvaranCharacter& second = Target(CharacterType::Enemy, "Second");
    second.transform().setPosition({4.0f, 0.0f});
    emitter->transform().setPosition({0.0f, 0.0f});
    emitter->transform().localRotation = -90.0f;  // along +x
    // Without its buffs the skill has only its hits to lower the targets' HP with.
    penetrating->targetBuffSpecs.clear();
    KelvaranBullet& bullet = Fire(*penetrating, &shooter);
    // Stops on the first frame where the condition holds, so the bullet can be inspected between
    // its two hits. The limit of 120 frames ends the wait for a bullet that misses, and the final
    // done() still counts a condition met on the last frame.
    const auto playUntil = [this](const std::function<bool()>& done) {
        for (int frame = 0; frame < 120 && !done(); ++frame) runtime.RunFrame();
        return done();
    };
    ASSERT_TRUE(playUntil([&] { return HP(first) < 100000.0; })) << "the bullet never reached its first target";
    EXPECT_TRUE(bullet.isBulletAlive) << "a penetrating bullet flies on past its first target";
    // With the ready mark set, the first contact would have ended the bullet whatever penetration
    // it had left.
    EXPECT_FALSE(bullet.isReadyToExplode);
    EXPECT_EQ(bullet.penetrate, penetrating->penetrate - 1);
    // Only HP is read from here on: a skill with penetrate 1 has 0 left by now, so this hit may be
    // the bullet's last.
    EXPECT_TRUE(playUntil([&] { return HP(second) < 100000.0; })) << "the second target in its path";
}

}  // namespace CombatSkills
