/*
 * Feeds colliders straight into a damage capsule and reads the outcome from the target's HP,
 * floating texts, dash state and buff dictionaries, and from the counters of a fake bullet. The
 * fixture supplies the characters and the capsule; a test sets the capsule's fields, attaches a
 * FakeBullet where the bullet's reaction matters, and calls Colliding or one of the OnTrigger
 * methods. A target that was hit stays in the capsule's target set, so a second hit needs either
 * the reset delay or ResetTargets(). Case tables ask the fixture for characters and a capsule
 * again in each row.
 */
#include "tests/combat_skills/SkillFixture.h"

#include <algorithm>

#include "game/common/SceneLayers.h"
#include "game/combat/KelvaranCharacterAttachmentManager.h"
#include "game/combat/KelvaranCharacterMovement.h"

namespace CombatSkills {

struct ImpactOnTouchTest : SkillFixture {
    // The capsule rests on the target for `seconds`, touching it at every fixed step.
    int HitsWhileResting(ImpactOnTouch& impact, KelvaranCharacter& target, double seconds) {
        const double before = HP(target);
        // Adding 0.5 rounds to the nearest whole frame at 60 per second: 1.2 s gives 72 frames and
        // 1.0 / 60.0 gives 1, where a bare cast could lose a frame to floating-point error.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The contact is reported before the frame runs, so the first hit falls at time zero
            // and the clock moves on afterwards.
            impact.OnTriggerStay2D(*target.hitCollider());
            runtime.RunFrame();
        }
        // The division counts hits only if each one costs 10 HP, so callers must pass a capsule of
        // power 10.0. A loss of 30 HP becomes 3.5 and is cut to 3.
        return static_cast<int>((before - HP(target)) / 10.0 + 0.5);
    }
};

TEST_F(ImpactOnTouchTest, ATargetRestingInTheCapsuleIsHitAgainAfterEachResetDelay) {
    struct Case {
        float delay;
        double seconds;
        int hits;
    };
    // With a delay of 0.5 s the target is hit at about 0, 0.5 and 1.0 s, which makes 3 hits within
    // 1.2 s. A delay of zero or below does not mean a hit on every frame: the target stays in the
    // set and the first hit remains the only one.
    for (const Case& c : {Case{0.5f, 1.2, 3}, Case{0.0f, 1.2, 1}, Case{-1.0f, 0.5, 1}}) {
        SCOPED_TRACE(c.delay);
        KelvaranCharacter& leader = SpawnLeader();
        KelvaranCharacter& enemy = Target();
        ImpactOnTouch& impact = Capsule(&leader, 10.0);
        impact.targetResetDelay = c.delay;
        EXPECT_EQ(HitsWhileResting(impact, enemy, c.seconds), c.hits);
        // Emptying the set admits the target at once.
        impact.ResetTargets();
        EXPECT_EQ(HitsWhileResting(impact, enemy, 1.0 / 60.0), 1);
    }
}

TEST_F(ImpactOnTouchTest, TheOwnerDisabledCapsulesAndDeadTargetsAreNeverHit) {
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacter& enemy = Target();
    // The enemy itself owns this capsule, so touching its own hit collider must cost it nothing.
    ImpactOnTouch& impact = Capsule(&enemy, 10.0);
    const double own = HP(enemy);
    impact.Colliding(*enemy.hitCollider());
    EXPECT_EQ(HP(enemy), own);

    ImpactOnTouch& byLeader = Capsule(&leader, 10.0);
    byLeader.impactEnabled = false;
    byLeader.OnTriggerEnter2D(*enemy.hitCollider());
    EXPECT_EQ(HP(enemy), own);
    // Switching the capsule on again leaves death as the only reason for the next refusal.
    byLeader.impactEnabled = true;
    enemy.characterHealth()->isDead = true;
    byLeader.OnTriggerEnter2D(*enemy.hitCollider());
    EXPECT_EQ(HP(enemy), own);
    // Unchanged HP is not enough here: a dead target must not be entered in the target set either.
    EXPECT_FALSE(byLeader.IsInTargetSet(&enemy.gameObject()));
}

TEST_F(ImpactOnTouchTest, DodgeIgnoreAndSuperArmourDecideWhatTheBulletCounts) {
    // Both texts are static members, shared by all capsules. Giving them different values lets the
    // floating text tell which rule refused the damage.
    ImpactOnTouch::dodgeString = "Dodged";
    ImpactOnTouch::superArmorString = "Armoured";
    struct Case {
        const char* name;
        bool dodge, ignore, armour;
        std::vector<std::string> texts;
        int collidings;
        bool pushed;
    };
    // Super armour takes no damage but the hit counts: the bullet spends it and the target is pushed.
    for (const Case& c : {Case{"dodge", true, false, false, {"Dodged"}, 0, false},
                          Case{"ignore", false, true, false, {}, 0, false},
                          Case{"armour", false, false, true, {"Armoured"}, 1, true}}) {
        SCOPED_TRACE(c.name);
        KelvaranCharacter& leader = SpawnLeader();
        KelvaranCharacter& enemy = Target();
        enemy.characterHealth()->isDodgeAll = c.dodge;
        enemy.characterHealth()->isIgnoreDamage = c.ignore;
        enemy.characterStatManager()->characterStats[static_cast<size_t>(CharacterStatType::SuperArmor)] = c.armour ? 1.0 : 0.0;
        ImpactOnTouch& impact = Capsule(&leader, 10.0);
        // The buff and the knockback are there to be refused. Without them the empty dictionaries
        // and the missing push below would prove nothing. The armour row is pushed and still
        // receives no buff.
        impact.impact.buffSpecs.push_back(BuffSpec{});
        impact.impact.knockbackPower = 5.0f;
        FakeBullet bullet;
        impact.kelvaranBullet = &bullet;
        const double before = HP(enemy);
        ClearFloating();
        impact.Colliding(*enemy.hitCollider());
        EXPECT_EQ(HP(enemy), before);
        EXPECT_EQ(Floating(), c.texts);
        EXPECT_EQ(bullet.collidings, c.collidings);
        EXPECT_EQ(bullet.explosions, 0);
        EXPECT_EQ(enemy.characterMovement()->isDashing, c.pushed);
        EXPECT_TRUE(enemy.characterAttachmentManager()->timingDebuffDic().empty());
        EXPECT_TRUE(enemy.characterAttachmentManager()->timingBuffDic().empty());
    }
}

// Equal elements scale the damage by 0.9, so a hit of 100 with element 3 on element 3 costs 90.
// Element 0 follows the same rule and is not neutral: 0 on 0 also costs 90, while 3 on 0 and 0 on
// 4 stay at 100.
TEST_F(ImpactOnTouchTest, ASameElementHitDealsNinetyPerCent) {
    struct Case {
        int32_t hitElement, targetElement;
        double dealt;
    };
    for (const Case& c : {Case{3, 3, 90.0}, Case{3, 0, 100.0}, Case{0, 0, 90.0}, Case{0, 4, 100.0}}) {
        SCOPED_TRACE(c.hitElement * 10 + c.targetElement);
        KelvaranCharacter& leader = SpawnLeader();
        KelvaranCharacter& enemy = Target();
        enemy.elemAttrIdx = c.targetElement;
        ImpactOnTouch& impact = Capsule(&leader, 100.0, c.hitElement);
        const double before = HP(enemy);
        impact.Colliding(*enemy.hitCollider());
        EXPECT_DOUBLE_EQ(before - HP(enemy), c.dealt);
    }
}

TEST_F(ImpactOnTouchTest, BulletsEndOnBareContactsAndBlockersAsTheirFlagsSay) {
    struct Case {
        const char* name;
        bool timer, justColliding;
        int32_t penetrate;
        bool damaged;
        int explosions, collidings;
    };
    // A contact ends the bullet without damage when justColliding is set, timer is off and
    // penetrate is 0. Each of the other rows changes exactly one of these three, and then the
    // target is hurt and the bullet counts one colliding instead of exploding.
    for (const Case& c : {Case{"bare contact", false, true, 0, false, 1, 0},
                          Case{"timer bullet", true, true, 0, true, 0, 1},
                          Case{"penetration left", false, true, 1, true, 0, 1},
                          Case{"normal", false, false, 0, true, 0, 1}}) {
        SCOPED_TRACE(c.name);
        KelvaranCharacter& leader = SpawnLeader();
        KelvaranCharacter& enemy = Target();
        ImpactOnTouch& impact = Capsule(&leader, 10.0);
        FakeBullet bullet;
        bullet.timer = c.timer;
        bullet.justColliding = c.justColliding;
        bullet.penetrate = c.penetrate;
        impact.kelvaranBullet = &bullet;
        // The bullet is attached before this call because the capsule's hit sound is expected to
        // match that bullet's afterwards.
        impact.SetImpactOnTouch(impact.impact, -1);
        EXPECT_EQ(impact.hitSoundSfx, bullet.hitSfx);
        const double before = HP(enemy);
        impact.Colliding(*enemy.hitCollider());
        EXPECT_EQ(HP(enemy) < before, c.damaged);
        EXPECT_EQ(bullet.explosions, c.explosions);
        EXPECT_EQ(bullet.collidings, c.collidings);
    }
}

TEST_F(ImpactOnTouchTest, ABlockableBulletExplodesOnABlockerAndOthersPassWithoutHarm) {
    const int blockLayer = SceneLayers::NameToLayer("ImpactOnTouchPlayerWithBlock");
    // ASSERT stops the test here, so a negative index cannot reach setLayer.
    ASSERT_GE(blockLayer, 0);
    KelvaranCharacter& enemy = Target();
    Engine::GameObject& blocker = runtime.activeScene().CreateGameObject("Blocker");
    blocker.setLayer(blockLayer);
    auto& blockCollider = blocker.AddComponent<Engine::CircleCollider2D>();
    for (bool blockable : {true, false}) {
        ImpactOnTouch& impact = Capsule(&enemy, 10.0);
        FakeBullet bullet;
        bullet.blockable = blockable;
        impact.kelvaranBullet = &bullet;
        impact.Colliding(blockCollider);
        EXPECT_EQ(bullet.explosions, blockable ? 1 : 0);
        // Neither row counts a colliding: a blocker ends the bullet or lets it pass, but is not
        // booked as a hit.
        EXPECT_EQ(bullet.collidings, 0);
    }
}

TEST_F(ImpactOnTouchTest, OnlyNormalEnemiesThatAreNotDashingArePushed) {
    struct Case {
        CharacterType type;
        bool pushed;
    };
    // The two rows differ only in the character type, so the type alone explains why the boss
    // stays put. The push is read from isDashing.
    for (const Case& c : {Case{CharacterType::Enemy, true}, Case{CharacterType::EnemyBoss, false}}) {
        KelvaranCharacter& leader = SpawnLeader();
        KelvaranCharacter& enemy = Target(c.type);
        ImpactOnTouch& impact = Capsule(&leader, 10.0);
        impact.impact.knockbackPower = 4.0f;
        impact.transform().setPosition({-1.0f, 0.0f});
        impact.Colliding(*enemy.hitCollider());
        EXPECT_EQ(enemy.characterMovement()->isDashing, c.pushed) << static_cast<int>(c.type);
    }
}

TEST_F(ImpactOnTouchTest, HitBuffsAreKeyedByTheOwnerAndTheStat) {
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacter& enemy = Target();
    ImpactOnTouch& impact = Capsule(&leader, 10.0);
    BuffSpec slow;
    slow.enumIdx = 3;
    slow.isDebuff = true;
    slow.buffDuration = 5.0f;
    impact.impact.buffSpecs = {slow};
    impact.ApplyBuffSpecs(enemy);
    impact.ApplyBuffSpecs(enemy);  // the same owner and stat replace the earlier one
    std::vector<std::string> keys;
    for (const auto& [key, buff] : enemy.characterAttachmentManager()->timingDebuffDic()) keys.push_back(key);
    // The key is the owner's object name, an underscore and enumIdx, here 3. Comparing the whole
    // list also shows that the second call left no second entry.
    EXPECT_EQ(keys, (std::vector<std::string>{leader.gameObject().name() + "_3"}));
}

TEST_F(ImpactOnTouchTest, TheAssassinTopSynergyDoublesAboutOneHitInFive) {
    KelvaranCharacter& leader = SpawnLeader();
    KelvaranCharacter& enemy = Target();
    SkillLinks::Current().maxSynergyClass = [] { return SynergyAttribute::Assassin; };
    ImpactOnTouch& impact = Capsule(&leader, 10.0);
    int doubled = 0;
    // At a true rate of 0.2, 2000 hits give a standard deviation of about 0.009, so the tolerance
    // of 0.03 is a little over three of them and 340 to 460 doubled hits pass. Fewer hits would
    // need a wider tolerance.
    const int hits = 2000;
    for (int i = 0; i < hits; ++i) {
        const double before = HP(enemy);
        // The target is still in the set from the pass before and would be ignored, so the set is
        // emptied ahead of each hit.
        impact.ResetTargets();
        ClearFloating();
        impact.Colliding(*enemy.hitCollider());
        const double dealt = before - HP(enemy);
        // A plain hit costs 10 and a doubled one 20, so 15 separates them without an exact
        // comparison.
        if (dealt > 15.0) {
            ++doubled;
            const auto shown = Floating();
            EXPECT_NE(std::find(shown.begin(), shown.end(), "+100%!"), shown.end());
        }
    }
    EXPECT_NEAR(static_cast<double>(doubled) / hits, 0.2, 0.03);
    // Without the Assassin on top no hit is doubled.
    SkillLinks::Current().maxSynergyClass = [] { return SynergyAttribute::Warrior; };
    // If the chance of one in five still applied, 200 hits without a single doubling would be all
    // but impossible, so a shorter run is enough.
    for (int i = 0; i < 200; ++i) {
        const double before = HP(enemy);
        impact.ResetTargets();
        impact.Colliding(*enemy.hitCollider());
        EXPECT_DOUBLE_EQ(before - HP(enemy), 10.0);
    }
}

}  // namespace CombatSkills
