/*
 * Exercises the enemy brain from choosing a pattern to its effect on the leader. Some tests let
 * frames run, so that the brain sets animator flags, clip events reach the relay, and emitters or
 * strike capsules do damage. Others call the brain's choosing and steering methods directly with
 * fixed distances. The timings depend on the table rows named beside each spawn and on a fixed
 * frame step.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/combat/AnimatorEventManagerEnemy.h"
#include "game/combat/ImpactOnTouch.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranInputManager.h"
#include "tests/combat_player/MindsFixture.h"

namespace CombatPlayer {
namespace {

struct EnemyBrainTest : MindsFixture {
    // The leader at the centre with more health than any test takes, a short invincibility.
    KelvaranCharacterPlayer& Leader() {
        hub.playerOnlyBuffStats[11] = BigDecimal(0.2);
        KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
        leader.characterHealth()->InitHP(BigDecimal(1e12), BigDecimal::Zero(), BigDecimal(1e12));
        return leader;
    }
    static ActionPattern Pattern(float range, float cooldown) {
        ActionPattern p;
        p.patternType = ActionPatternType::Casting;
        p.range = range;
        p.cooldown = cooldown;
        return p;
    }
};

TEST_F(EnemyBrainTest, ACastFiresAtTheClipsCastFrameHitsAndCoolsDownAfterTheClipAndItsPause) {
    KelvaranCharacterPlayer& leader = Leader();
    // Row 1 casts (range 9, cooldown 3, a pause of 0.4 s); its clip shoots at 0.35 s and ends at 0.8 s.
    KelvaranCharacter& caster = SpawnRealEnemy(1, {4.0f, 0.0f});
    KelvaranAIBrainEnemy& brain = EnemyBrain(caster);
    ASSERT_EQ(brain.actionPatterns.size(), 1u);
    const double before = HP(leader);
    // Taken before any frame runs, as the base for the absolute time at which the cooldown should
    // end.
    const double start = Engine::Time::time();
    KelvaranBulletEmitter& emitter = *brain.bulletEmitters.at(0);

    // 0.3 s falls just before the clip's shot at 0.35 s, and the next wait reaches 0.45 s, just
    // after it. Moving the shot frame in the clip means moving both waits.
    Seconds(0.3);
    EXPECT_EQ(brain.currentActionPatternIdx, 0);
    EXPECT_TRUE(caster.animator()->GetBool("Casting"));
    EXPECT_EQ(Flying(emitter), 0);
    Seconds(0.15);
    EXPECT_EQ(Flying(emitter), 1) << "the clip's CastingToPlayer fires the pattern's emitter";
    // At 1.45 s the clip and its pause are over, but the cooldown is still running, so a second
    // cast cannot have set the flag again.
    Seconds(1.0);
    EXPECT_LT(HP(leader), before) << "the bullet's clip switches its capsule on, so it hits";
    EXPECT_FALSE(caster.animator()->GetBool("Casting"));
    // Chosen at the end of the first frame: the clip's 0.8 s, the pause's 0.4 s, then 3 s of cooldown.
    EXPECT_NEAR(brain.cooldownList[0], start + 0.8 + 0.4 + 3.0, 0.1);
}

TEST_F(EnemyBrainTest, TheBodyHurtsTheLeaderOnceEveryHalfSecondWhileTheyTouch) {
    KelvaranCharacterPlayer& leader = Leader();
    // Row 5 has no patterns and never moves: only its body's contact damage acts.
    SpawnRealEnemy(5, {0.3f, 0.0f});
    int hits = 0;
    double last = HP(leader);
    // Stepping one frame at a time lets each drop in health be counted separately. Hits half a
    // second apart, near 0, 0.5, 1.0 and 1.5 s, make four within the 96 frames.
    for (int frame = 0; frame < 96; ++frame) {  // 1.6 s
        runtime.RunFrame();
        if (HP(leader) < last) ++hits;
        last = HP(leader);
    }
    EXPECT_EQ(hits, 4);
}

TEST_F(EnemyBrainTest, TheFirstReadyPatternInRangeIsTaken) {
    KelvaranCharacter& enemy = SpawnRealEnemy(5, {20.0f, 0.0f});
    KelvaranAIBrainEnemy& brain = EnemyBrain(enemy);
    brain.actionPatterns = {Pattern(5.0f, 2.0f), Pattern(10.0f, 2.0f)};
    // The patterns were replaced by hand, so the cooldown list has to be rebuilt to match them
    // before a choice is made.
    brain.ResetCooldownList();
    // List order decides between ready patterns: distance 3 is inside both ranges and gives 0, 7
    // is only inside the second and gives 1, and 12 is outside both and gives -1.
    EXPECT_EQ(brain.ChoosePattern(3.0f), 0);
    EXPECT_EQ(brain.ChoosePattern(3.0f), 0) << "the first keeps being taken until its cooldown runs";
    EXPECT_EQ(brain.ChoosePattern(7.0f), 1);
    EXPECT_EQ(brain.ChoosePattern(12.0f), -1);
    // A cooldown entry is the time at which the pattern is ready again, not a remaining duration.
    // One second ahead of now blocks pattern 0, so the choice falls to pattern 1.
    brain.cooldownList[0] = Engine::Time::time() + 1.0;
    EXPECT_EQ(brain.ChoosePattern(3.0f), 1);
}

TEST_F(EnemyBrainTest, TheWalkFollowsTheMovementTypeAndRetreatsBendBackTowardTheCentre) {
    KelvaranCharacter& enemy = SpawnRealEnemy(5, {20.0f, 0.0f});
    KelvaranAIBrainEnemy& brain = EnemyBrain(enemy);
    // This radius separates near from far in the cases below: a distance of 10 lies outside it and
    // 3 inside.
    brain.distanceRadius = 4.0f;
    struct Case {
        const char* name;
        ActionMoveType type;
        Engine::Vector2 own, player, expected;  // expected as a direction
    };
    for (const Case& c : {Case{"neutral far walks toward", ActionMoveType::Neutral, {10, 0}, {0, 0}, {-1, 0}},
                          Case{"neutral near backs off", ActionMoveType::Neutral, {3, 0}, {0, 0}, {1, 0}},
                          Case{"offensive near still walks toward", ActionMoveType::Offensive, {3, 0}, {0, 0}, {-1, 0}},
                          Case{"defensive outside stands", ActionMoveType::Defensive, {10, 0}, {0, 0}, {0, 0}},
                          Case{"defensive inside backs off", ActionMoveType::Defensive, {3, 0}, {0, 0}, {1, 0}}}) {
        SCOPED_TRACE(c.name);
        brain.moveType = c.type;
        // Only the heading is compared, so both sides are reduced to a direction. For the standing
        // case the result has to stay (0, 0).
        const Engine::Vector2 axes =
            KelvaranSkill::Direction(brain.MoveAxes(c.own, c.player, Engine::Vector2::Distance(c.own, c.player)));
        EXPECT_NEAR(axes.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(axes.y, c.expected.y, 1e-5f);
    }
    // 16 from the centre, the player 3 below: away is (0, 3), bent back by half its position.
    const Engine::Vector2 away = KelvaranAIBrainEnemy::AwayDirection({16.0f, 0.0f}, {16.0f, -3.0f});
    // Half of the position (16, 0) is subtracted from the away vector (0, 3), giving (-8, 3)
    // before it is normalised.
    const Engine::Vector2 expected = KelvaranSkill::Direction({-8.0f, 3.0f});
    EXPECT_NEAR(away.x, expected.x, 1e-5f);
    EXPECT_NEAR(away.y, expected.y, 1e-5f);
    // Nearer than 15 it is straight away; from 20 on the whole position pulls back.
    EXPECT_NEAR(KelvaranAIBrainEnemy::AwayDirection({14.0f, 0.0f}, {14.0f, -3.0f}).x, 0.0f, 1e-5f);
    EXPECT_NEAR(KelvaranAIBrainEnemy::AwayDirection({20.0f, 0.0f}, {20.0f, -3.0f}).x,
                KelvaranSkill::Direction({-20.0f, 3.0f}).x, 1e-5f);
}

TEST_F(EnemyBrainTest, AWalkingEnemyHeadsForTheLeaderEachThink) {
    Leader();
    // Row 0 strikes at 1.6 and walks at the player otherwise.
    KelvaranCharacter& enemy = SpawnRealEnemy(0, {10.0f, 0.0f});
    Seconds(0.6);
    const KelvaranInputManager& input = *enemy.linkedInputManager();
    // The enemy starts on the positive x side of the leader, so a negative axis means it is
    // walking toward him.
    EXPECT_LT(input.xAxis, 0.0f);
    EXPECT_LT(enemy.transform().position().x, 10.0f);
    EXPECT_EQ(enemy.facingDirection(), FacingDirection::Left);
}

TEST_F(EnemyBrainTest, AStrikeHitsThroughTheClipsCapsuleAndItsEndLetsTheSameTargetBeHitAgain) {
    KelvaranCharacterPlayer& leader = Leader();
    // A distance of 1.0 is inside the strike range of 1.6, so the enemy attacks from where it
    // stands.
    KelvaranCharacter& enemy = SpawnRealEnemy(0, {1.0f, 0.0f});
    auto& relay = *enemy.model->GetComponent<AnimatorEventManagerEnemy>();
    ImpactOnTouch& melee = *EnemyBrain(enemy).meleeImpactOnTouch;
    const double before = HP(leader);
    Seconds(0.7);
    EXPECT_LT(HP(leader), before) << "the strike clip's MeleeImpactOn";
    EXPECT_FALSE(melee.impactEnabled) << "and its MeleeImpactOff";
    // Calling the relay directly opens the capsule without waiting for the clip, which lets the
    // target set be inspected while it is filled.
    relay.MeleeImpactOn();
    Seconds(0.3);
    EXPECT_TRUE(melee.IsInTargetSet(&leader.gameObject()));
    // Switching off also empties the target set. If the leader stayed in it, he would still count
    // as already hit when the next strike opens.
    relay.MeleeImpactOff();
    EXPECT_FALSE(melee.IsInTargetSet(&leader.gameObject()));

    // ExitCasting without a cast only clears the flag and lets the enemy walk.
    KelvaranCharacterMovement& movement = *enemy.characterMovement();
    // Disabled first, so that the true value below can only come from ExitCasting.
    movement.SetAbilityEnabled(false);
    relay.ExitCasting();
    EXPECT_FALSE(enemy.animator()->GetBool("Casting"));
    EXPECT_TRUE(movement.abilityEnabled);
}

TEST_F(EnemyBrainTest, MorePatternsThanEmittersGetEmittersAndOwnCooldownsAndAResumeNeverThinksTwice) {
    Leader();
    KelvaranCharacter& enemy = SpawnRealEnemy(5, {6.0f, 0.0f});
    KelvaranAIBrainEnemy& brain = EnemyBrain(enemy);
    CharacterBasicStat row = enemy.basicStat();
    row.actionPatterns.assign(6, Pattern(2.0f, 1.0f));
    // The six patterns are otherwise identical; a skill of its own on the last one shows that
    // emitter 5 was set up from pattern 5.
    row.actionPatterns[5].skillID = 26;
    brain.SetAIBrain(row);
    EXPECT_EQ(brain.cooldownList.size(), 6u);
    // At least six, because the brain may hold more emitters than it has patterns, while the
    // cooldown list must match the patterns exactly.
    EXPECT_GE(brain.bulletEmitters.size(), 6u);
    EXPECT_EQ(brain.bulletEmitters[5]->skill.skillID, 26);

    // Resuming a brain that already runs must leave the number of routines unchanged. An extra one
    // would make the enemy think twice in the same period.
    const size_t routines = runtime.runningRoutineCount();
    brain.ResumeBrain();
    brain.ResumeBrain();
    EXPECT_EQ(runtime.runningRoutineCount(), routines);
}

TEST_F(EnemyBrainTest, DeathStopsTheBrainAndTheContactDamage) {
    KelvaranCharacter& enemy = SpawnRealEnemy(0, {10.0f, 0.0f});
    KelvaranAIBrainEnemy& brain = EnemyBrain(enemy);
    // Checked while alive, so that the inactive state afterwards is known to come from OnDeath.
    EXPECT_TRUE(brain.damagingArea->gameObject().activeSelf());
    enemy.OnDeath();
    EXPECT_FALSE(brain.damagingArea->gameObject().activeSelf());
    EXPECT_FALSE(brain.damagingArea->impactEnabled);
}

}  // namespace
}  // namespace CombatPlayer
