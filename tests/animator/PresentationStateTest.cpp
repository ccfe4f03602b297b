/*
 * Checks sprite resolving, the main camera and particle play state through the values their
 * components show. Each test builds objects in the active scene of the fixture's Runtime, calls
 * the components directly and reads their fields back. Frames are run only where a result is
 * awaited from the frame's own pass, such as a library swap, a camera following its target or a
 * shake running out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/SpriteLibrary.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/core/Camera.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteRenderer.h"

using namespace Engine;

namespace {

class PresentationStateTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, so each one starts with its own Runtime.
    Runtime runtime;
};

TEST_F(PresentationStateTest, ResolverShowsTheLabelOfTheParentsLibraryAndFollowsASwap) {
    auto champ7 = std::make_shared<SpriteLibraryAsset>("CHAMP_007");
    champ7->AddEntry("Run", "Cut_0", "CHAMP_007_Run_0");
    champ7->AddEntry("Run", "Cut_1", "CHAMP_007_Run_1");
    auto champ8 = std::make_shared<SpriteLibraryAsset>("CHAMP_008");
    // Only the label in use exists here, which is enough for the swap to find a match.
    champ8->AddEntry("Run", "Cut_1", "CHAMP_008_Run_1");
    EXPECT_EQ(champ7->GetLabels("Run"), (std::vector<std::string>{"Cut_0", "Cut_1"}));

    GameObject& body = runtime.activeScene().CreateGameObject("body");
    auto& library = body.AddComponent<SpriteLibrary>();
    library.setSpriteLibraryAsset(champ7);
    // The library sits on the parent, so the resolver on this child has to look upwards for it.
    GameObject& model = runtime.activeScene().CreateGameObject("model", &body.transform());
    auto& renderer = model.AddComponent<SpriteRenderer>();
    auto& resolver = model.AddComponent<SpriteResolver>();
    resolver.SetCategoryAndLabel("Run", "Cut_1");
    EXPECT_EQ(renderer.sprite, "CHAMP_007_Run_1");

    library.setSpriteLibraryAsset(champ8);  // another hero
    // The label is not set again: the frame alone has to bring Run/Cut_1 of the new library to the
    // renderer.
    runtime.RunFrame();
    EXPECT_EQ(renderer.sprite, "CHAMP_008_Run_1");

    resolver.SetCategoryAndLabel("Run", "Cut_9");  // unknown: the renderer keeps what it shows
    EXPECT_FALSE(resolver.ResolveSpriteToSpriteRenderer());
    EXPECT_EQ(renderer.sprite, "CHAMP_008_Run_1");
}

TEST_F(PresentationStateTest, MainCameraFollowsItsTargetZoomsAndShakesOnGameTime) {
    GameObject& other = runtime.activeScene().CreateGameObject("ui camera");
    // This camera is made first but has no tag, so main() has to choose by tag and not by order.
    other.AddComponent<Camera>();
    GameObject& cameraObject = runtime.activeScene().CreateGameObject("camera");
    cameraObject.setTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    camera.setEnabled(false);
    // With the tagged camera off, the enabled but untagged one does not take its place.
    EXPECT_EQ(Camera::main(), nullptr);
    camera.setEnabled(true);

    camera.cullingMask = Layers::Bit(8);
    EXPECT_TRUE(camera.Draws(8));
    EXPECT_FALSE(camera.Draws(0));

    GameObject& player = runtime.activeScene().CreateGameObject("player");
    player.transform().localPosition = {3, 4};
    camera.target = &player.transform();
    camera.targetOffset = {0, 1};
    runtime.RunFrame();
    // One frame is enough to arrive: target (3, 4) plus offset (0, 1) gives (3, 5).
    EXPECT_EQ(cameraObject.transform().position(), Vector2(3, 5));

    camera.Shake(0.5f, 0.5f);
    runtime.RunFrame();
    EXPECT_TRUE(camera.isShaking());
    EXPECT_LE(std::abs(camera.shakeOffset().x), 0.5f);
    runtime.SetTimeScale(0.0f);
    // Sixty frames are a full second, twice the 0.5 given to the shake, so only scaled time can
    // keep it alive.
    runtime.RunFrames(60);
    EXPECT_TRUE(camera.isShaking());  // paused with the game
    runtime.SetTimeScale(1.0f);
    // At 1/60 s a frame, 31 frames last about 0.52 s, just past the shake's 0.5.
    runtime.RunFrames(31);
    EXPECT_FALSE(camera.isShaking());
    EXPECT_EQ(camera.viewPosition(), cameraObject.transform().position());
}

TEST_F(PresentationStateTest, ParticlesKeepPlayStateAndCountsForTheirChildrenToo) {
    GameObject& trail = runtime.activeScene().CreateGameObject("trail");
    auto& root = trail.AddComponent<ParticleSystem>();
    GameObject& sparks = runtime.activeScene().CreateGameObject("sparks", &trail.transform());
    auto& child = sparks.AddComponent<ParticleSystem>();
    root.Play();
    EXPECT_TRUE(root.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    // Playing a system that already plays is not counted again.
    root.Play();
    EXPECT_EQ(root.playCount(), 1);
    root.Emit(12);
    // A negative count is ignored; it neither removes particles nor lowers the total.
    root.Emit(-3);
    EXPECT_EQ(root.particleCount(), 12);
    root.Stop(true, false);
    EXPECT_FALSE(child.isPlaying());
    EXPECT_EQ(root.particleCount(), 12);
    // Clearing empties the live count, while the total ever emitted stays at 12.
    root.Stop(false, true);
    EXPECT_EQ(root.particleCount(), 0);
    EXPECT_EQ(root.emittedCount(), 12);
}

}  // namespace
