/*
 * Checks how characters move: steady runs, dashes with their phases, and the leader, who takes
 * direction from input and speed from the hub. The tests spawn a character, drive its movement
 * component and read the outcome from the rigid body's velocity, the animator's flags and the
 * facing. An enemy's steady move shows at once, while dashes and leader input need the runtime to
 * advance. A dash locks out ordinary moves until it ends or is stopped; a forced move overrides
 * both that lock and a switched-off ability.
 */
#include "tests/combat_rules/CombatFixture.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranCharacterMovementPlayer.h"
#include "game/combat/KelvaranInputManager.h"

namespace CombatRules {
namespace {

struct MovementTest : CombatFixture {
    // Runs frames until one more physics step has run.
    void Step() {
        // A frame need not bring exactly one physics step, so the loop watches the step counter
        // instead of counting frames.
        const int64_t target = Engine::PhysicsWorld::Current().stepCount() + 1;
        while (Engine::PhysicsWorld::Current().stepCount() < target) runtime.RunFrame();
    }
    static float SpeedOf(KelvaranCharacter& c) { return c.rigidBody()->velocity().Magnitude(); }
};

TEST_F(MovementTest, SteadyMovesRunAtTheCharactersSpeedAndTurnIt) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterMovement& movement = *enemy.characterMovement();
    auto& stats = *enemy.characterStatManager();
    // The run speed is the product of the two stats, 4.0 * 0.5 = 2.0, so a full move to the left
    // gives exactly (-2, 0).
    stats.characterStats[static_cast<size_t>(CharacterStatType::MoveSpeed)] = 4.0;
    stats.characterStats[static_cast<size_t>(CharacterStatType::MoveSpeedMultiplier)] = 0.5;
    const int32_t run = KelvaranCharacterMovement::RunHash();

    movement.MoveCharacter({-1.0f, 0.0f});
    EXPECT_EQ(enemy.rigidBody()->velocity(), (Engine::Vector2{-2.0f, 0.0f}));
    EXPECT_TRUE(enemy.animator()->GetBool(run));
    EXPECT_EQ(enemy.facingDirection(), FacingDirection::Left);
    EXPECT_EQ(movement.lastDir, (Engine::Vector2{-1.0f, 0.0f}));
    movement.MoveCharacter({0.0f, 1.0f});  // straight up keeps the facing
    EXPECT_EQ(enemy.facingDirection(), FacingDirection::Left);
    movement.MoveCharacter({0.0f, 0.0f});
    EXPECT_EQ(enemy.rigidBody()->velocity(), Engine::Vector2::Zero());
    EXPECT_FALSE(enemy.animator()->GetBool(run));
    EXPECT_EQ(movement.lastDir, (Engine::Vector2{0.0f, 1.0f}));

    // A slowed-to-nothing character stands, and a switched-off one ignores moves.
    stats.characterStats[static_cast<size_t>(CharacterStatType::MoveSpeedMultiplier)] = -1.0;
    // A multiplier of -1.0 would make the product -4.0 and drive the character backwards, so it
    // counts as zero. The facing still turns right, because it follows the requested direction and
    // not the velocity.
    movement.MoveCharacter({1.0f, 0.0f});
    EXPECT_EQ(enemy.rigidBody()->velocity(), Engine::Vector2::Zero());
    EXPECT_EQ(enemy.facingDirection(), FacingDirection::Right);
    // With the multiplier back at 1.0 a move would run at 4.0, so the zero velocity below comes
    // from the switched-off ability.
    stats.characterStats[static_cast<size_t>(CharacterStatType::MoveSpeedMultiplier)] = 1.0;
    movement.SetAbilityEnabled(false);
    movement.MoveCharacter({1.0f, 0.0f});
    EXPECT_EQ(enemy.rigidBody()->velocity(), Engine::Vector2::Zero());
}

TEST_F(MovementTest, ADashSlowsEveryPhysicsStepAndEndsStill) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterMovement& movement = *enemy.characterMovement();
    movement.Dash({1.0f, 0.0f}, 10.0f, 0.07f, 5.0f, 0.0f, 0.0f, true);
    EXPECT_TRUE(movement.isDashing);
    EXPECT_TRUE(enemy.animator()->GetBool(KelvaranCharacterMovement::DashHash()));
    // Each step leaves nine tenths of the speed: 10 becomes 9, then 8.1, then 7.29. The 0.07 s are
    // not over after three steps, so the opposing move must leave x above zero.
    for (float expected : {9.0f, 8.1f, 7.29f}) {
        Step();
        EXPECT_NEAR(SpeedOf(enemy), expected, 1e-4f);
        movement.MoveCharacter({-1.0f, 0.0f});  // ignored while dashing
        EXPECT_GT(enemy.rigidBody()->velocity().x, 0.0f);
    }
    Step();  // the fourth step reaches 0.07 s
    EXPECT_FALSE(movement.isDashing);
    EXPECT_EQ(enemy.rigidBody()->velocity(), Engine::Vector2::Zero());
    EXPECT_FALSE(enemy.animator()->GetBool(KelvaranCharacterMovement::DashHash()));
}

TEST_F(MovementTest, CrouchAndAfterDelayFrameTheDash) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterMovement& movement = *enemy.characterMovement();
    // The crouch fills 0 to 0.2 s, the dash proper 0.2 to 0.3 s and the pause 0.3 to 0.6 s. The
    // checks fall at 0.1, 0.25, 0.45 and 0.75 s, away from the phase borders, so frame rounding
    // does not tip them. isDashing spans all three phases.
    movement.Dash({0.0f, 1.0f}, 6.0f, 0.1f, 0.0f, 0.2f, 0.3f, false);
    Seconds(0.1);
    EXPECT_TRUE(movement.isDashing);
    EXPECT_EQ(enemy.rigidBody()->velocity(), Engine::Vector2::Zero());  // crouching
    Seconds(0.15);
    EXPECT_NEAR(SpeedOf(enemy), 6.0f, 1e-4f);  // no slowing at acc 0
    Seconds(0.2);
    EXPECT_EQ(enemy.rigidBody()->velocity(), Engine::Vector2::Zero());
    EXPECT_TRUE(movement.isDashing);  // the pause after
    Seconds(0.3);
    EXPECT_FALSE(movement.isDashing);
}

TEST_F(MovementTest, NothingDashesAtNoSpeedAndSwitchingOffStopsADash) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterMovement& movement = *enemy.characterMovement();
    // A dash without speed is turned down despite its one-second duration, and must leave both the
    // flag and the animator unset.
    movement.Dash({1.0f, 0.0f}, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, true);
    EXPECT_FALSE(movement.isDashing);
    EXPECT_FALSE(enemy.animator()->GetBool(KelvaranCharacterMovement::DashHash()));

    movement.Dash({1.0f, 0.0f}, 8.0f, 1.0f, 1.0f, 0.0f, 0.0f, false);
    Step();
    enemy.Stun();
    EXPECT_FALSE(movement.isDashing);
    EXPECT_EQ(enemy.rigidBody()->velocity(), Engine::Vector2::Zero());
    // The dash was given 1 s, so the wait shows that no later physics step picks its speed up
    // again.
    Seconds(0.2);
    EXPECT_EQ(enemy.rigidBody()->velocity(), Engine::Vector2::Zero());
}

TEST_F(MovementTest, ASpawnResetsTheMovement) {
    KelvaranCharacter& enemy = SpawnEnemy();
    KelvaranCharacterMovement& movement = *enemy.characterMovement();
    // The direction and the running dash both differ from a fresh spawn's state, so the checks can
    // tell a reset from untouched values.
    movement.SetLastDir({1.0f, 0.0f});
    movement.Dash({1.0f, 0.0f}, 8.0f, 1.0f, 1.0f, 0.0f, 0.0f, false);
    enemy.SetCharacter(CharacterType::Enemy, 0, CharacterTeamType::Enemy, 1, false, FacingDirection::Right);
    EXPECT_FALSE(movement.isDashing);
    EXPECT_EQ(movement.lastDir, (Engine::Vector2{0.0f, 1.0f}));
    EXPECT_TRUE(movement.abilityEnabled);
}

}  // namespace
}  // namespace CombatRules

namespace CombatRules {
namespace {

TEST_F(MovementTest, TheLeaderFollowsItsInputAtTheHubsSpeed) {
    KelvaranCharacter& leader = SpawnLeader();
    auto& movement = *leader.gameObject().GetComponent<KelvaranCharacterMovementPlayer>();
    runtime.RunFrame();  // physics steps reach components from their first frame on
    ASSERT_DOUBLE_EQ(hub.moveSpeed(), 5.0);  // the leader's base set
    auto& stats = *leader.characterStatManager();
    // The expected speed is built from the hub's figures alone, so the leader's own move speed is
    // set to 0 and its multiplier to 1.
    stats.characterStats[static_cast<size_t>(CharacterStatType::MoveSpeed)] = 0.0;
    stats.characterStats[static_cast<size_t>(CharacterStatType::MoveSpeedMultiplier)] = 1.0;
    const float expected = 5.0f * static_cast<float>(hub.moveSpeedMultiplier());

    // The axes have length 5 and are reduced to a unit direction, 3 / 5 = 0.6 and 4 / 5 = 0.8,
    // before the speed is applied.
    leader.linkedInputManager()->SetAxis(3.0f, 4.0f);
    Step();
    EXPECT_NEAR(leader.rigidBody()->velocity().x, 0.6f * expected, 1e-4f);
    EXPECT_NEAR(leader.rigidBody()->velocity().y, 0.8f * expected, 1e-4f);
    EXPECT_FLOAT_EQ(movement.currentSpeed, expected);
    leader.linkedInputManager()->EnableInput(false);  // lets go of the axes
    Step();
    EXPECT_EQ(leader.rigidBody()->velocity(), Engine::Vector2::Zero());
    EXPECT_FLOAT_EQ(movement.currentSpeed, expected);  // a stop keeps the last speed

    // A forced move goes through a dash and a switched-off movement.
    movement.Dash({0.0f, 1.0f}, 8.0f, 1.0f, 0.0f, 0.0f, 0.0f, false);
    // The speed of 12 is taken as given, without stats or hub, and replaces the upward dash
    // velocity outright.
    movement.ForceMoveCharacter({-1.0f, 0.0f}, 12.0f);
    EXPECT_EQ(leader.rigidBody()->velocity(), (Engine::Vector2{-12.0f, 0.0f}));
    EXPECT_EQ(leader.facingDirection(), FacingDirection::Left);
    EXPECT_FLOAT_EQ(movement.currentSpeed, 12.0f);
    // Ending the dash first leaves the switched-off ability as the one thing that could block the
    // next forced move.
    movement.StopDash();
    movement.SetAbilityEnabled(false);
    movement.ForceMoveCharacter({1.0f, 0.0f}, 3.0f);
    EXPECT_EQ(leader.rigidBody()->velocity(), (Engine::Vector2{3.0f, 0.0f}));
    // Switching abilities stops the run with a forced stop.
    leader.EnableAbilities(true);
    EXPECT_EQ(leader.rigidBody()->velocity(), Engine::Vector2::Zero());
    EXPECT_FALSE(leader.animator()->GetBool(KelvaranCharacterMovement::RunHash()));
}

}  // namespace
}  // namespace CombatRules
