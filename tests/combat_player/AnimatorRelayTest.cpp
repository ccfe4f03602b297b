/*
 * Runs real frames to check effects tied to animation: a camera shake raised partway through the
 * leader's special clip, and a pop-in scale driven by the relay component.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/combat/AnimatorEventManager.h"
#include "game/combat/CombatLinks.h"
#include "tests/combat_player/MindsFixture.h"

namespace CombatPlayer {
namespace {

struct AnimatorRelayTest : MindsFixture {};

TEST_F(AnimatorRelayTest, TheLeadersSpecialClipShakesTheCamera) {
    int shakes = 0;
    CombatLinks::Current().cameraShakeSmallExplosion = [&] { ++shakes; };
    KelvaranCharacterPlayer& leader = Spawn({7, 0, 0});
    Engine::Animator& body = *leader.animator();
    body.SetTrigger("Special");
    Seconds(0.2);
    EXPECT_TRUE(body.IsInState("Special"));
    EXPECT_EQ(shakes, 0);
    // The shake must come between 0.2 s and 0.5 s, so it is tied to a moment inside the clip and
    // not to the trigger.
    Seconds(0.3);
    EXPECT_EQ(shakes, 1);
    Seconds(0.6);
    EXPECT_FALSE(body.IsInState("Special")) << "the special plays once";
    EXPECT_FALSE(body.GetBool("Special"));
}

TEST_F(AnimatorRelayTest, APopInGrowsOverAQuarterSecondAndStartsAgainFromNothing) {
    Engine::GameObject& o = runtime.activeScene().CreateGameObject("PopIn");
    AnimatorEventManager& relay = o.AddComponent<AnimatorEventManager>();
    relay.StartObjectScale();
    EXPECT_FLOAT_EQ(o.transform().localScale.x, 0.0f);
    // 0.15 s of 0.25 s is about 0.6 of the growth, which the loose bounds surround.
    Seconds(0.15);
    EXPECT_GT(o.transform().localScale.x, 0.3f);
    EXPECT_LT(o.transform().localScale.x, 0.8f);
    // Restarted while the first growth is still under way, so the scale has to drop back to zero.
    relay.StartObjectScale();
    EXPECT_FLOAT_EQ(o.transform().localScale.x, 0.0f);
    Seconds(0.3);
    EXPECT_EQ(o.transform().localScale, (Engine::Vector2{1.0f, 1.0f}));
}

}  // namespace
}  // namespace CombatPlayer
