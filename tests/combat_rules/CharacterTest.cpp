/*
 * Takes characters through spawn, pause, stun, death and reuse and checks the health, body,
 * movement, shader and collider state that results. SetCharacter begins a life: it reads the table
 * row, fills the health and switches on what a death switches off. Pauses, stuns and death reach
 * the brain, whose recorded calls Take hands over and empties, so tests drain it before the step
 * they measure. Counters and the enemy health base come in through CombatLinks, which the tests
 * fill before they spawn.
 */
#include <cmath>

#include "tests/combat_rules/CombatFixture.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/combat/BulletReceiver.h"
#include "game/combat/KelvaranCharacterAttachmentManager.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/common/SceneLayers.h"
#include "game/tools/BattleEvent.h"

namespace CombatRules {
namespace {

using CharacterTest = CombatFixture;

// Full health is the row's maxHP times the linked health base. With a base of 3 an ordinary enemy
// gets maxHP * 3, and a boss a further factor of 100, so maxHP * 300. The other kinds read a boss
// row without getting that factor.
TEST_F(CharacterTest, SpawnReadsTheRowOfItsKindAndStartsFull) {
    CombatLinks::Current().currentEnemyHealthBase = [] { return BigDecimal(3); };
    struct Case {
        CharacterType type;
        const CharacterBasicStat& row;
        int factor;
    };
    const std::vector<Case> cases = {
        {CharacterType::Enemy, assets.GetEnemyNormBasicStat(1), 3},
        {CharacterType::EnemyBoss, assets.GetEnemyBossBasicStat(1), 300},
        {CharacterType::Object, assets.GetEnemyBossBasicStat(1), 3},  // other kinds read the boss rows
        {CharacterType::Default, assets.GetEnemyBossBasicStat(1), 3},
    };
    for (const Case& c : cases) {
        KelvaranCharacter& enemy = NewEnemy();
        // The spawn must reset the scale of the object itself. Facing is kept on the model's
        // scale, so the two are checked apart.
        enemy.transform().localScale = {2.0f, 2.0f};  // a spawn effect left it big
        enemy.SetCharacter(c.type, 1, CharacterTeamType::Enemy, 7, false, FacingDirection::Left);
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(enemy.basicStat(), c.row);
        const BigDecimal full = BigDecimal(c.row.maxHP) * BigDecimal(c.factor);
        EXPECT_EQ(enemy.characterHealth()->currentHP().ToString(), full.ToString());
        EXPECT_EQ(enemy.characterHealth()->maxHP().ToString(), full.ToString());
        EXPECT_FALSE(enemy.characterHealth()->isDead);
        EXPECT_EQ(enemy.transform().localScale, Engine::Vector2::One());
        EXPECT_EQ(enemy.model->transform().localScale, (Engine::Vector2{-1.0f, 1.0f}));  // facing left
        EXPECT_EQ(enemy.gameObject().layer(), SceneLayers::NameToLayer("Enemy"));
        EXPECT_EQ(enemy.characterLevel, 7);
        EXPECT_EQ(enemy.characterType(), c.type);
        // The alive flag, the simulated body and the bullet receiver are the parts a death turns
        // off, so a spawn has to turn them on again for a reused object.
        EXPECT_TRUE(enemy.animator()->GetBool(KelvaranCharacter::AliveHash()));
        EXPECT_TRUE(enemy.rigidBody()->simulated());
        EXPECT_TRUE(enemy.bulletReceiver()->enabled());
        // The row gives a radius and the hitbox a full width, hence the factor of 2.
        EXPECT_FLOAT_EQ(enemy.bulletReceiver()->hitboxSize.x, 2.0f * c.row.radius);
        EXPECT_EQ(enemy.centerOffset(), (Engine::Vector2{0.0f, c.row.colOffsetY}));
        // Order matters in this comparison: the brain is set up first and started afterwards.
        EXPECT_EQ(BrainOf(enemy).Take(), (Calls{"Set", "Start"}));
    }
}

// A forced kind lasts only until the next SetCharacter, which writes its own. Facing left flips
// the model by an x scale of -1, and facing right uses the plain scale of 1.
TEST_F(CharacterTest, ForcedKindIsReplacedBySpawnAndFacingMirrorsTheModel) {
    KelvaranCharacter& enemy = NewEnemy();
    enemy.ForceSetCharacterType(CharacterType::Player);
    enemy.SetCharacter(CharacterType::Enemy, 0, CharacterTeamType::Enemy, 1, false, FacingDirection::Right);
    EXPECT_EQ(enemy.characterType(), CharacterType::Enemy);
    EXPECT_EQ(enemy.model->transform().localScale, Engine::Vector2::One());
    enemy.Face(FacingDirection::Left);
    EXPECT_EQ(enemy.facingDirection(), FacingDirection::Left);
    EXPECT_FLOAT_EQ(enemy.model->transform().localScale.x, -1.0f);
}

TEST_F(CharacterTest, ImmovableRowsMakeAStaticBody) {
    // A negative moveSpeed in the row is what marks a character as immovable. This guards the game
    // data: if row 5 ever became a mover, the test stops here instead of failing on the body type.
    ASSERT_LT(assets.GetEnemyNormBasicStat(5).moveSpeed, 0.0);
    KelvaranCharacter& enemy = SpawnEnemy(CharacterType::Enemy, 5);
    EXPECT_EQ(enemy.rigidBody()->bodyType(), Engine::RigidbodyType2D::Static);
    // The same pooled object spawned as a mover becomes dynamic with the row's mass again.
    enemy.SetCharacter(CharacterType::Enemy, 0, CharacterTeamType::Enemy, 1, false, FacingDirection::Right);
    EXPECT_EQ(enemy.rigidBody()->bodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(enemy.rigidBody()->mass(), assets.GetEnemyNormBasicStat(0).mass);
}

// The cases run in order on the same three characters, so each starts from the state the one
// before left. Every pause is followed by a resume, and EndBattle comes last because it stops them
// all. The neutral object ignores the pause meant for enemies but still answers the resume for
// everyone.
TEST_F(CharacterTest, PausesAndResumesFollowTheBattleByKind) {
    KelvaranCharacter& enemy = SpawnEnemy(CharacterType::Enemy, 0, "E");
    KelvaranCharacter& boss = SpawnEnemy(CharacterType::EnemyBoss, 0, "B");
    KelvaranCharacter& neutral = SpawnEnemy(CharacterType::Object, 0, "O");
    for (KelvaranCharacter* c : {&enemy, &boss, &neutral}) BrainOf(*c).Take();
    struct Case {
        BattleEventType event;
        std::string extra;
        Calls enemyCalls, bossCalls, neutralCalls;
        bool abilitiesOn;  // of the enemy afterwards
    };
    const std::vector<Case> cases = {
        {BattleEventType::PauseAllEnemyCharacters, "", {"Pause"}, {"Pause"}, {}, false},
        {BattleEventType::ResumeAllCharacters, "", {"Resume"}, {"Resume"}, {"Resume"}, true},
        {BattleEventType::PauseAllCharacters, "", {"Pause"}, {"Pause"}, {"Pause"}, false},
        {BattleEventType::ResumeAllCharacters, "", {"Resume"}, {"Resume"}, {"Resume"}, true},
        {BattleEventType::StartBattle, "", {}, {}, {}, true},
        {BattleEventType::EndBattle, "CLEAR", {"Stop"}, {"Stop"}, {"Stop"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        BattleEvent::Trigger(c.event, c.extra);
        EXPECT_EQ(BrainOf(enemy).Take(), c.enemyCalls);
        EXPECT_EQ(BrainOf(boss).Take(), c.bossCalls);
        EXPECT_EQ(BrainOf(neutral).Take(), c.neutralCalls);
        EXPECT_EQ(enemy.characterMovement()->abilityEnabled, c.abilitiesOn);
    }
    // A dead character waiting for its pool is not woken.
    enemy.characterHealth()->ModifyHP(-enemy.characterHealth()->currentHP());
    BrainOf(enemy).Take();
    BattleEvent::Trigger(BattleEventType::ResumeAllCharacters);
    EXPECT_TRUE(BrainOf(enemy).Take().empty());
    EXPECT_FALSE(enemy.characterMovement()->abilityEnabled);
}

TEST_F(CharacterTest, DeathStopsTheCharacterAndItLeavesTwoSecondsLater) {
    int live = 5, slain = 0;
    // Both links receive a signed change, not a total: a death passes -1 for the living and +1 for
    // the slain. The lambdas refer to the locals above, so they are usable only while this test
    // runs.
    CombatLinks::Current().modifyEnemyCnt = [&](int32_t d) { live += d; };
    CombatLinks::Current().modifyCurrentSlayedEnemyCnt = [&](int32_t d) { slain += d; };
    KelvaranCharacter& enemy = SpawnEnemy();
    BrainOf(enemy).Take();
    KelvaranCharacterHealth& health = *enemy.characterHealth();
    const BigDecimal full = health.currentHP();

    // ModifyHP takes a negative amount for damage but returns the damage done as a positive one.
    EXPECT_EQ(health.ModifyHP(-full), full);  // exactly to 0: dies, and the whole rest counts as done
    EXPECT_TRUE(health.isDead);
    EXPECT_EQ(live, 4);
    EXPECT_EQ(slain, 1);
    EXPECT_FALSE(enemy.animator()->GetBool(KelvaranCharacter::AliveHash()));
    EXPECT_EQ(BrainOf(enemy).Take(), (Calls{"Stop"}));
    EXPECT_FALSE(enemy.bulletReceiver()->enabled());
    EXPECT_FALSE(enemy.rigidBody()->simulated());
    EXPECT_FALSE(enemy.characterMovement()->abilityEnabled);

    // The shadow fades at 0.5 a second.
    Seconds(1.0);
    // After 1 s the alpha is 1 - 0.5 = 0.5. The tolerance allows for time moving in whole frames,
    // which need not end exactly on the second.
    EXPECT_NEAR(enemy.characterBottomSpriteRenderer->color.a, 0.5f, 0.02f);
    EXPECT_TRUE(enemy.gameObject().activeSelf());
    Seconds(1.0);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    EXPECT_FALSE(enemy.model->activeSelf());
    // Leaving also resets the health. Without being initialized it reports a ratio of 1 and not 0,
    // so a character waiting in the pool reads as full.
    EXPECT_FALSE(health.isInitialized);
    EXPECT_FLOAT_EQ(health.GetCurrentHealthRatio(), 1.0f);
}

// The death at 0 s sets the removal for 2 s, and the object is reused at 1 s. The wait then runs
// to 3 s, past the old due time, so a removal left over from the last life would switch the new
// one off.
TEST_F(CharacterTest, AReusedCharacterForgetsTheRemovalOfItsLastLife) {
    KelvaranCharacter& enemy = SpawnEnemy();
    enemy.characterHealth()->ModifyHP(-enemy.characterHealth()->currentHP());
    Seconds(1.0);
    // Taken again from the pool before its removal was due.
    enemy.gameObject().SetActive(false);
    enemy.gameObject().SetActive(true);
    enemy.SetCharacter(CharacterType::Enemy, 0, CharacterTeamType::Enemy, 1, false, FacingDirection::Right);
    Seconds(2.0);
    EXPECT_TRUE(enemy.gameObject().activeSelf());
    EXPECT_FALSE(enemy.characterHealth()->isDead);
    EXPECT_TRUE(enemy.model->activeSelf());
}

// Each stun takes 1 from the stat, and the character is stunned while the sum is below 0. The
// brain hears only the crossings: Pause on the way from 0 to -1, nothing at -2 or back at -1, and
// Resume on reaching 0.
TEST_F(CharacterTest, StunHoldsWhileAnyStunDebuffIsHeld) {
    KelvaranCharacter& enemy = SpawnEnemy();
    BrainOf(enemy).Take();
    KelvaranCharacterAttachmentManager& held = *enemy.characterAttachmentManager();
    // A duration of 0 makes the stun lasting, so it ends through RemoveDebuff alone and no time
    // has to pass in this test.
    auto stun = [](const char* key) {
        return Buff(BuffSpec{BuffType::CharacterStat, static_cast<int32_t>(CharacterStatType::Stun), 0, 0.0f, 1.0, true},
                    0.0f, key);
    };
    held.AddDebuff(stun("a"));
    held.AddDebuff(stun("b"));
    EXPECT_DOUBLE_EQ(enemy.characterStatManager()->Stat(CharacterStatType::Stun), -2.0);
    EXPECT_EQ(BrainOf(enemy).Take(), (Calls{"Pause"}));  // once
    EXPECT_FALSE(enemy.characterMovement()->abilityEnabled);
    held.RemoveDebuff("a");
    EXPECT_TRUE(BrainOf(enemy).Take().empty());
    held.RemoveDebuff("b");
    EXPECT_EQ(BrainOf(enemy).Take(), (Calls{"Resume"}));
    EXPECT_TRUE(enemy.characterMovement()->abilityEnabled);

    // A positive Stun never stuns; an unstun of a dead character changes nothing.
    enemy.characterStatManager()->ModifyStat(CharacterStatType::Stun, 1.0);
    EXPECT_TRUE(BrainOf(enemy).Take().empty());
    enemy.characterHealth()->ModifyHP(-enemy.characterHealth()->currentHP());
    BrainOf(enemy).Take();
    // Called directly on a dead character. If it resumed without looking at the health, a corpse
    // would get its brain and movement back.
    enemy.UnStun();
    EXPECT_TRUE(BrainOf(enemy).Take().empty());
    EXPECT_FALSE(enemy.characterMovement()->abilityEnabled);
}

TEST_F(CharacterTest, ARowTheTableLacksSendsTheCharacterAway) {
    KelvaranCharacter& enemy = NewEnemy();
    // The index lies far beyond the table. The spawn switches the object off, so a character
    // without a row does not stay in the battle.
    enemy.SetCharacter(CharacterType::Enemy, 100000, CharacterTeamType::Enemy, 1, false, FacingDirection::Right);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
}

}  // namespace
}  // namespace CombatRules

#include "game/combat/ColliderBlocker.h"
#include "game/combat/KelvaranCharacterShaderManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace CombatRules {
namespace {

TEST_F(CharacterTest, BurnFadeColourFollowsTheKind) {
    struct Case {
        CharacterType type;
        Engine::Color colour;
    };
    const std::vector<Case> cases = {{CharacterType::Player, {1, 0, 0, 1}},
                                     {CharacterType::Enemy, {0, 0, 1, 1}},
                                     {CharacterType::EnemyBoss, {0, 0, 1, 1}},
                                     {CharacterType::Object, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        KelvaranCharacter& character = NewEnemy();
        // InitShader picks the colour by kind, so the kind has to be set before it. Forcing it is
        // enough here, and no spawn is needed.
        character.ForceSetCharacterType(c.type);
        auto& shader = *character.gameObject().GetComponent<KelvaranCharacterShaderManager>();
        // The burn colour is red for the player, blue for both enemy kinds and fully transparent
        // for a neutral object. The transition of 0.2 is the same for all four.
        shader.InitShader();
        EXPECT_FLOAT_EQ(shader.fadeBurnTransition, 0.2f);
        EXPECT_EQ(shader.fadeBurnColor, c.colour) << static_cast<int>(c.type);
        EXPECT_EQ(shader.spriteRenderer, character.characterSpriteRenderer);
    }
}

TEST_F(CharacterTest, ColliderBlockerKeepsItsPairApartAndSwitchesThemTogether) {
    KelvaranCharacter& enemy = SpawnEnemy();
    auto& blocker = enemy.gameObject().AddComponent<ColliderBlocker>();
    // Both colliders must be assigned before StartColliderBlocker, which registers them with the
    // physics world as a pair that ignores each other.
    blocker.characterCollider = enemy.hitCollider();
    // The blocker sits on an object of its own in the scene. ColliderBlocker holds just a pointer
    // to it, so that object has to outlive its use here.
    blocker.blockerCollider = &runtime.activeScene().CreateGameObject("Blocker").AddComponent<Engine::CircleCollider2D>();
    blocker.StartColliderBlocker();
    EXPECT_TRUE(Engine::PhysicsWorld::Current().GetIgnoreCollision(*blocker.characterCollider, *blocker.blockerCollider));
    // One call switches both colliders, so neither is left active while the other is off.
    blocker.ColliderEnabled(false);
    EXPECT_FALSE(blocker.characterCollider->enabled());
    EXPECT_FALSE(blocker.blockerCollider->enabled());
    blocker.ColliderEnabled(true);
    EXPECT_TRUE(blocker.characterCollider->enabled());
}

}  // namespace
}  // namespace CombatRules
