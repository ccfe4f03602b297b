/*
 * Checks the leader's run during a boss entrance. The fixture plays the level's part: it backs the
 * shared flag with a member, pauses the characters and starts the movement routine on the manager.
 * The tests then sample positions as time passes, and a lowered flag tells them that the routine
 * has finished.
 */
#include "engine/core/Transform.h"
#include "game/combat/KelvaranCharacterMovementPlayer.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/tools/BattleEvent.h"
#include "tests/combat_player/MindsFixture.h"

namespace CombatPlayer {
namespace {

// A boss enters: every character is paused, the level sets its flag and runs the leader's run.
struct BossAwayTest : MindsFixture {
    bool doing = false;
    BossAwayTest() {
        PlayerSideLinks::Current().isPlayerBossAwayDoing = [this] { return doing; };
        PlayerSideLinks::Current().setPlayerBossAwayDoing = [this](bool value) { doing = value; };
    }
    KelvaranCharacterMovementPlayer& Run(KelvaranCharacterPlayer& leader) {
        // The pause comes first and the flag is raised before the routine starts, so a later false
        // can only come from the run itself.
        BattleEvent::Trigger(BattleEventType::PauseAllCharacters);
        doing = true;
        auto& movement = *leader.gameObject().GetComponent<KelvaranCharacterMovementPlayer>();
        manager.StartRoutine(movement.PlayerBossAwayRoutine());
        return movement;
    }
};

TEST_F(BossAwayTest, FromTheMiddleTheLeaderRunsOutAndTheFollowersLineUpBeyondHim) {
    KelvaranCharacterPlayer& leader = Spawn({7, 9, 12}, {0.0f, 0.0f});
    Run(leader);
    Seconds(0.3);
    EXPECT_LT(leader.transform().position().x, -2.0f) << "exactly in the middle it runs left";
    EXPECT_NEAR(leader.transform().position().y, 0.0f, 1e-4f);
    Seconds(0.5);
    // The run ends on a circle of radius 7 around the centre, whichever side the leader started
    // from.
    EXPECT_NEAR(leader.transform().position().Magnitude(), 7.0f, 0.25f);
    EXPECT_EQ(leader.facingDirection(), FacingDirection::Right) << "it faces the centre";
    Seconds(2.0);
    EXPECT_FALSE(doing) << "the run ends when the followers stand";
    const float x = leader.transform().position().x;
    // Followers stand 1.2 apart on the outer side: with the leader at -7 they are near -8.2 and
    // -9.4.
    EXPECT_NEAR(followers[0]->transform().position().x, x - 1.2f, 0.06f);
    EXPECT_NEAR(followers[1]->transform().position().x, x - 2.4f, 0.06f);
    EXPECT_EQ(followers[1]->facingDirection(), FacingDirection::Right);
    EXPECT_TRUE(followers[0]->isFollowing());
}

TEST_F(BossAwayTest, FromFartherOutTheLeaderRunsInAndStopsAtSeven) {
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0}, {8.0f, 0.0f});
    Run(leader);
    Seconds(0.2);
    // Kept to compare with a later sample, because the exact stopping point depends on the frame
    // step; only the band from 6.5 to 7 is fixed.
    const float d = leader.transform().position().Magnitude();
    EXPECT_LE(d, 7.0f);
    EXPECT_GT(d, 6.5f);
    EXPECT_EQ(leader.facingDirection(), FacingDirection::Left);
    Seconds(0.2);
    EXPECT_NEAR(leader.transform().position().Magnitude(), d, 1e-4f) << "stopped";
    // No heroes fill the follower slots here, so the flag is down within 0.4 s.
    EXPECT_FALSE(doing);
}

}  // namespace
}  // namespace CombatPlayer
