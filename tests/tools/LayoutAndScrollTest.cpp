/*
 * Tests the scroll animation routine and the helpers that set the edges of a stretched rectangle.
 * The scroll tests build a small canvas inside a Runtime, start the routine on a component and run
 * frames until it ends. The layout test needs no frames: it changes offsets and reads the
 * resulting world rectangle.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/tools/KelvaranToolsLayout.h"
#include "game/tools/MotionRoutines.h"

using namespace Engine;
namespace Tools = Kelvaran::Core::KelvaranTools;

namespace {

struct ScrollFixture : ::testing::Test {
    // Members are initialised in the order they are declared. The runtime has to come first
    // because the references below are made from its active scene, and each object needs its
    // parent to exist.
    Runtime runtime;
    GameObject& canvas = Canvas::CreateScreenCanvas(runtime.activeScene(), "Canvas", {1080, 1920}, 0);
    GameObject& view = runtime.activeScene().CreateGameObject("View", &canvas.transform());
    GameObject& list = runtime.activeScene().CreateGameObject("Content", &view.transform());
    ScrollRect* scroll = nullptr;

    void SetUp() override {
        RectTransform::Of(view).sizeDelta = {400, 400};
        RectTransform& content = RectTransform::Of(list);
        // Anchors and pivot share the top-left corner, so sizeDelta is the actual size. A content
        // height of 1400 in a view of 400 leaves 1000 units to scroll.
        content.anchorMin = content.anchorMax = content.pivot = {0.0f, 1.0f};
        content.sizeDelta = {400, 1400};
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = &content;
    }
    // Frames until no routine runs, counting the real-time steps on the way.
    int RunToEnd() {
        int frames = 0;
        // The cap turns a routine that never finishes into a failed check instead of an endless
        // loop.
        while (runtime.runningRoutineCount() > 0 && frames < 1000) {
            runtime.RunFrame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ScrollFixture, EasesToTheTargetEvenWhileTheGameIsPaused) {
    scroll->setVerticalNormalizedPosition(1.0f);
    // At time scale 0 scaled time stands still, so the routine only gets to its end if it waits in
    // real time.
    runtime.SetTimeScale(0.0f);
    view.AddComponent<Component>().StartRoutine(Tools::ScrollRoutine(scroll, 0.0f));
    RunToEnd();
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 0.001f);
}

TEST_F(ScrollFixture, AViewAlreadyAtItsTargetStillTakesElevenSteps) {
    scroll->setVerticalNormalizedPosition(0.5f);
    int steps = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++steps; });
    Component& host = view.AddComponent<Component>();
    host.StartRoutine(Tools::ScrollRoutine(scroll, 0.5f));
    // One 0.01 s real-time step per frame at 60 frames a second: eleven waits end on the
    // eleventh frame.
    EXPECT_EQ(RunToEnd(), 11);
    // The counter hears position changes, not routine steps. Setting the same position again
    // raises no event, so it stays at 0 although the routine ran for eleven frames.
    EXPECT_EQ(steps, 0);
}

TEST(Layout, StretchedOffsetsPlaceTheEdgesInsideTheAnchors) {
    Runtime runtime;
    GameObject& canvas = Canvas::CreateScreenCanvas(runtime.activeScene(), "Canvas", {100, 100}, 0);
    GameObject& box = runtime.activeScene().CreateGameObject("Box", &canvas.transform());
    RectTransform& rect = RectTransform::Of(box);
    rect.Stretch();
    // The first value is the inset at the top and the second the one at the bottom: 100 - 10 - 20
    // leaves a height of 70.
    Tools::SetStretchedScrollRectOffsets(rect, 10.0f, 20.0f);
    Rect r = rect.WorldRect();
    EXPECT_FLOAT_EQ(r.height, 70.0f);
    EXPECT_FLOAT_EQ(r.width, 100.0f);  // horizontal edges untouched
    Tools::SetStretchedScrollRectOffsetsHorizontal(rect, 5.0f, 15.0f);
    // WorldRect was copied into r, so it has to be read again after the offsets change. The width
    // is now 100 - 5 - 15 = 80.
    r = rect.WorldRect();
    EXPECT_FLOAT_EQ(r.width, 80.0f);
    EXPECT_FLOAT_EQ(r.height, 70.0f);
    Rect parent = RectTransform::Of(canvas).WorldRect();
    // Size alone would not reveal swapped edges. The distances from the parent's minimum corner
    // show 5 on the left and 20 at the bottom.
    EXPECT_FLOAT_EQ(r.min().x - parent.min().x, 5.0f);
    EXPECT_FLOAT_EQ(r.min().y - parent.min().y, 20.0f);
}

}  // namespace
