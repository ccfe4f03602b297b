/*
 * Checks who steers the leader and where to. The joystick goes through the player brain to the
 * leader's input manager, and the auto-move brain writes to the same axes, so the tests read both
 * off the input manager. The auto-move brain senses enemies with circle colliders and turns them
 * into a direction, by one rule for waves and another for boss fights. Sensing needs physics to
 * run, so enemies are placed first, then time passes, then a decision is asked for. The last test
 * covers the dummy that turns toward the player.
 */
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchJoystick.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranAIBrainPlayer.h"
#include "game/combat/KelvaranAIBrainScareCrow.h"
#include "game/combat/KelvaranCharacterTemplates.h"
#include "game/combat/KelvaranInputManager.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/common/GameConfiguration.h"
#include "tests/combat_player/MindsFixture.h"

namespace CombatPlayer {
namespace {

// Compares by component without normalising, so a wrong length fails as well as a wrong angle. The
// tolerance leaves room for expected values rounded to four places.
void ExpectDirection(Engine::Vector2 got, Engine::Vector2 expected) {
    EXPECT_NEAR(got.x, expected.x, 1e-3f);
    EXPECT_NEAR(got.y, expected.y, 1e-3f);
}

// The links read these fields through the fixture at each call, so a test switches the mode in the
// middle of a run just by assigning one.
struct PlayerBrainTest : MindsFixture {
    bool autoMove = false;
    BattleType battle = BattleType::Stage;
    bool bossShown = false;

    PlayerBrainTest() {
        CombatLinks& links = CombatLinks::Current();
        links.isAutoMoveOn = [this] { return autoMove; };
        links.currentBattleType = [this] { return battle; };
        links.isBossUIShown = [this] { return bossShown; };
    }
    // The joystick test writes to the static configuration, which outlives the fixture and would
    // carry over into later tests.
    ~PlayerBrainTest() override { Kelvaran::GameConfiguration::ResetToDefaults(); }

    KelvaranCharacterPlayer& Leader(Engine::Vector2 at = {}) { return Spawn({7, 0, 0}, at); }
    static KelvaranAIBrainPlayer& Brain(KelvaranCharacter& c) { return *c.gameObject().GetComponent<KelvaranAIBrainPlayer>(); }
    // A still enemy body at pos, seen by the sensing circles after the next physics step.
    KelvaranCharacter& EnemyAt(Engine::Vector2 pos) {
        KelvaranCharacter& enemy = SpawnEnemy(CharacterType::Enemy, 5);
        enemy.transform().setPosition(pos);
        return enemy;
    }
};

TEST_F(PlayerBrainTest, TheJoystickReachesTheLeaderOnlyWhileInputIsOn) {
    KelvaranPlayerBrain& brain = runtime.activeScene().CreateGameObject("PlayerBrain").AddComponent<KelvaranPlayerBrain>();
    Engine::GameObject& area = runtime.activeScene().CreateGameObject("TouchController");
    Engine::TouchJoystick& joystick = area.AddComponent<Engine::TouchJoystick>();
    brain.controls.joystick = &joystick;
    KelvaranCharacterPlayer& leader = Leader();
    KelvaranInputManager& input = *leader.linkedInputManager();
    input.EnableInput(true);
    EXPECT_EQ(brain.linkedInputManager(), &input);

    brain.SetInputEnabled(true);
    joystick.SetAxes({0.6f, 0.8f});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(input.xAxis, 0.6f);
    EXPECT_FLOAT_EQ(input.yAxis, 0.8f);
    // Auto move has the leader: the joystick is not passed on.
    brain.SetInputEnabled(false);
    joystick.SetAxes({-1.0f, 0.0f});
    runtime.RunFrame();
    // Turning the brain's input off stops the passing on but does not clear the axis, so the old
    // 0.6 stays. It is the Reset below that brings it to zero.
    EXPECT_FLOAT_EQ(input.xAxis, 0.6f);
    brain.SetInputEnabled(true);
    brain.Reset();
    EXPECT_FALSE(brain.playerInputEnabled);
    EXPECT_FLOAT_EQ(input.xAxis, 0.0f);

    Kelvaran::GameConfiguration::joystickCenterFixed = true;
    Kelvaran::GameConfiguration::joystickTouchFollow = false;
    Engine::GameObject& base = runtime.activeScene().CreateGameObject("Base", &area.transform());
    Engine::RectTransform& baseRect = Engine::RectTransform::Of(base);
    // Starts off zero, so that the zero expected at the end can only come from the two state
    // calls.
    baseRect.anchoredPosition = {200.0f, 300.0f};
    joystick.baseRect = &baseRect;
    brain.SetJoystickCenterFixedState();
    brain.SetJoystickTouchFollowState();
    EXPECT_FALSE(joystick.moveToTouchPosition) << "a fixed centre stays at its anchor";
    EXPECT_FALSE(joystick.followTouchPosition);
    EXPECT_EQ(baseRect.anchoredPosition, (Engine::Vector2{0.0f, 0.0f}));
}

// The 1.5 passed in lies under the floor, so the inner circle is raised to 2, and the 4 and 2.5 of
// the other two belong to that raised radius.
TEST_F(PlayerBrainTest, TheSensingCirclesTakeTheRowsRadiusAtLeastTwo) {
    KelvaranAIBrainPlayer& brain = Brain(Leader());
    brain.UpdateEnemySensorRadius(1.5f);
    EXPECT_FLOAT_EQ(brain.shortestRangeCollider->radius(), 2.0f);
    EXPECT_FLOAT_EQ(brain.shortestRangeWaitingCollider->radius(), 4.0f);
    EXPECT_FLOAT_EQ(brain.shortBodyCollider->radius(), 2.5f);
}

// Directions are asked for straight from DecideWave, without the input manager between. For the
// third case, (-0.275, -0.962) plus twice (-1, 0) is (-2.275, -0.962); divided by its length of
// 2.47 this gives the expected (-0.921, -0.389).
TEST_F(PlayerBrainTest, InTheWavesTheLeaderKeepsEnemiesAwayAndComesBackToTheCentre) {
    struct Case {
        const char* name;
        Engine::Vector2 leader;
        std::vector<Engine::Vector2> enemies;
        Engine::Vector2 expected;  // the direction written, not normalised in the last two cases
    };
    // Circles of R = 2: inner 2, waiting 4, body 2.5; the enemy bodies have radius 0.4.
    for (const Case& c : {
             // The centre minus the leader's place, (0, 0) - (5, 0), at its full length of 5.
             Case{"nothing near: toward the centre", {5.0f, 0.0f}, {}, {-5.0f, 0.0f}},
             // a = (-1, 0), its tangent (0, -1): a + 0.5 x tangent.
             Case{"one waiting: away with a sideways drift", {0.0f, 0.0f}, {{3.0f, 0.0f}}, {-0.8944f, -0.4472f}},
             // Away from the waiting pair (-1, -3.5)/3.64 plus twice away from the inner one (-1, 0).
             Case{"inner enemies count double", {0.0f, 0.0f}, {{1.0f, 0.0f}, {0.0f, 3.5f}}, {-0.9211f, -0.3893f}},
             // At 25 from the centre the sensed enemy lies farther out: the step is not taken.
             Case{"no step outward at the edge", {25.0f, 0.0f}, {{31.0f, 0.6f}}, {0.0f, 0.0f}},
         }) {
        SCOPED_TRACE(c.name);
        KelvaranCharacterPlayer& leader = Leader(c.leader);
        KelvaranAIBrainPlayer& brain = Brain(leader);
        brain.UpdateEnemySensorRadius(1.5f);
        std::vector<KelvaranCharacter*> enemies;
        for (Engine::Vector2 at : c.enemies) enemies.push_back(&EnemyAt(at));
        // The circles learn of the enemies from physics. Without this run the brain would sense
        // none and fall back to the rule for nothing near.
        Seconds(0.1);
        ExpectDirection(brain.DecideWave(leader.transform().position()).direction, c.expected);
        // Enemies stay in the scene from case to case, so they are switched off or the next leader
        // would sense them too.
        for (KelvaranCharacter* enemy : enemies) enemy->gameObject().SetActive(false);
    }
}

TEST_F(PlayerBrainTest, InABossFightTheLeaderCirclesTheNearestEnemyAtFour) {
    KelvaranCharacterPlayer& leader = Leader();
    KelvaranAIBrainPlayer& brain = Brain(leader);
    EnemyAt({2.0f, 0.0f});
    Seconds(0.1);
    bossShown = true;
    EXPECT_FALSE(brain.IsWaveMode());
    const KelvaranAIBrainPlayer::Decision d = brain.DecideOrbit(leader.transform().position());
    // The tangent (0, -1) plus the radial term (2 - 4 - sqrt(2)) along (1, 0), normalised.
    ExpectDirection(d.direction, KelvaranSkill::Direction({2.0f - 4.0f - std::sqrt(2.0f), -1.0f}));
    EXPECT_TRUE(d.committed);
    // Within a stage the boss display decides the mode. With no boss shown, Mine counts as waves
    // and Training does not.
    bossShown = false;
    EXPECT_TRUE(brain.IsWaveMode());
    battle = BattleType::Mine;
    EXPECT_TRUE(brain.IsWaveMode());
    battle = BattleType::Training;
    EXPECT_FALSE(brain.IsWaveMode());
}

// The flip is bracketed by two readings, about 2.9 s and 5.1 s after the start with auto move on.
// The first comes before the earliest flip at 3 s; the second comes after the latest at 5 s and
// before a second flip, which is possible from 6 s on.
TEST_F(PlayerBrainTest, TheBrainSteersOnlyWithAutoMoveOnAndItsSenseFlipsWithinThreeToFiveSeconds) {
    KelvaranCharacterPlayer& leader = Leader({5.0f, 0.0f});
    KelvaranAIBrainPlayer& brain = Brain(leader);
    KelvaranInputManager& input = *leader.linkedInputManager();
    brain.StartBrain();
    brain.ResumeBrain();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(input.xAxis, 0.0f) << "auto move off: no steering, not even after a resume";

    autoMove = true;
    brain.StartBrain();
    Seconds(0.3);
    EXPECT_LT(input.xAxis, 0.0f) << "toward the centre";
    EXPECT_FLOAT_EQ(brain.directionFactor, 1.0f);
    Seconds(2.6);
    EXPECT_FLOAT_EQ(brain.directionFactor, 1.0f);
    Seconds(2.2);
    EXPECT_FLOAT_EQ(brain.directionFactor, -1.0f);
    brain.StopBrain();
    // Stopping must also clear the axis, or the leader would run on in the last direction written.
    EXPECT_FLOAT_EQ(input.xAxis, 0.0f);
}

// The dummy starts facing left, so turning right for a player at x = 3 is a real change. At (0, 4)
// there is no sideways difference, and that tie goes to the left. Each check waits 0.6 s for the
// brain to look again.
TEST_F(PlayerBrainTest, ADummyTurnsTowardThePlayerAndLeftWhenHeStandsAbove) {
    Engine::GameObject& o = runtime.activeScene().Instantiate(KelvaranCharacterTemplates::ScareCrow());
    KelvaranCharacter& dummy = *o.GetComponent<KelvaranCharacter>();
    dummy.SetCharacter(CharacterType::Enemy, 5, CharacterTeamType::Enemy, 1, false, FacingDirection::Left);
    ASSERT_TRUE(o.GetComponent<KelvaranAIBrainScareCrow>());
    KelvaranCharacterPlayer& leader = Leader({3.0f, 0.0f});
    Seconds(0.6);
    EXPECT_EQ(dummy.facingDirection(), FacingDirection::Right);
    leader.transform().setPosition({0.0f, 4.0f});
    Seconds(0.6);
    EXPECT_EQ(dummy.facingDirection(), FacingDirection::Left);
}

}  // namespace
}  // namespace CombatPlayer
