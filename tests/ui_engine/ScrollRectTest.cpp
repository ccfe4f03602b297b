#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "PlacedWidgets.h"

using namespace Engine;

namespace {

// A viewport 400 high at (100, 800) over a content of twenty rows 100 high.
struct ScrollRectTest : ::testing::Test {
    Runtime runtime;
    GameObject& canvas = Canvas::CreateScreenCanvas(runtime.activeScene(), "Screen", {1080, 1920}, 0);
    GameObject& view = Box("View", canvas.transform(), {100, 800, 600, 400});
    GameObject& contentObject = runtime.activeScene().CreateGameObject("Content", &view.transform());
    RectTransform& content = Content();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    std::vector<RectTransform*> rows;

    ScrollRectTest() {
        view.AddComponent<Image>().spriteName = "Panel";
        scroll.content = &content;
        for (int i = 0; i < 20; ++i) {
            RectTransform& r = RectTransform::Of(Box("Row" + std::to_string(i), contentObject.transform(), {0, 0, 600, 100}));
            r.anchorMin = r.anchorMax = r.pivot = {0, 1};
            r.anchoredPosition = {0, -100.0f * i};
            rows.push_back(&r);
        }
    }
    GameObject& Box(const std::string& name, Transform& parent, Rect r) { return UiEngineTests::PlaceBox(runtime, name, parent, r); }
    RectTransform& Content() {
        RectTransform& c = RectTransform::Of(contentObject);
        c.anchorMin = c.anchorMax = c.pivot = {0, 1};
        c.sizeDelta = {600, 2000};
        return c;
    }
    float Top(int row) const { const Rect r = rows[static_cast<size_t>(row)]->WorldRect(); return r.y + r.height; }
    float Bottom(int row) const { return rows[static_cast<size_t>(row)]->WorldRect().y; }
    void Finger(Vector2 from, Vector2 to, int steps, bool restBeforeLifting) {
        EventSystem::Current().QueuePointerDown(from);
        runtime.RunFrame();
        for (int i = 1; i <= steps; ++i) {
            EventSystem::Current().QueuePointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            runtime.RunFrame();
        }
        if (restBeforeLifting) runtime.RunFrame();
        EventSystem::Current().QueuePointerUp(to);
        runtime.RunFrame();
    }
};

// Scrolling to a row moves the content the least it must: a row below ends at the viewport's bottom,
// a row above starts at its top, a row in view stays, a row taller than the viewport shows its top.
TEST_F(ScrollRectTest, ScrollToBringsARowIntoViewTheShortestWay) {
    std::vector<Vector2> changes;
    scroll.onValueChanged.AddListener([&changes](Vector2 at) { changes.push_back(at); });
    scroll.ScrollTo(*rows[9]);
    EXPECT_FLOAT_EQ(Bottom(9), 800.0f);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 600.0f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 600.0f / 1600.0f, 1e-5f);
    ASSERT_EQ(changes.size(), 1u);

    scroll.ScrollTo(*rows[7]);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 600.0f);
    EXPECT_EQ(changes.size(), 1u);

    scroll.ScrollTo(*rows[2]);
    EXPECT_FLOAT_EQ(Top(2), 1200.0f);

    rows[12]->sizeDelta.y = 700;
    scroll.ScrollTo(*rows[12]);
    EXPECT_FLOAT_EQ(Top(12), 1200.0f);

    // Never past the content's end.
    scroll.ScrollTo(*rows[19]);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(Bottom(19), 800.0f);
}

// A dragged list follows the finger; let go while moving, it glides on, slowing, and stops at its
// end; a finger that rests before lifting leaves it where it is.
TEST_F(ScrollRectTest, AFlingGlidesOnAndARestedDragStays) {
    Finger({400, 850}, {400, 1150}, 5, true);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 300.0f);
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 300.0f);

    Finger({400, 850}, {400, 1050}, 4, false);
    const float released = content.anchoredPosition.y;
    EXPECT_GT(released, 500.0f);  // the frame of the release glides already
    runtime.RunFrame();
    const float first = content.anchoredPosition.y - released;
    EXPECT_GT(first, 0.0f);
    runtime.RunFrame();
    const float second = content.anchoredPosition.y - released - first;
    EXPECT_GT(second, 0.0f);
    EXPECT_LT(second, first);
    runtime.RunFrames(600);
    EXPECT_EQ(scroll.velocity(), (Vector2{}));
    EXPECT_LE(content.anchoredPosition.y, 1600.0f);

    // A fling toward the end stops there.
    Finger({400, 850}, {400, 1190}, 2, false);
    runtime.RunFrames(600);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 1600.0f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);

    // Setting the position ends a glide.
    Finger({400, 1150}, {400, 850}, 2, false);
    scroll.setVerticalNormalizedPosition(1.0f);
    runtime.RunFrames(10);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0.0f);
}

// The wheel scrolls by steps over the list, never past its ends; a content that shrinks keeps its
// end at the viewport's.
TEST_F(ScrollRectTest, TheWheelStepsAndAShrunkContentStaysInBounds) {
    EventSystem::Current().QueueScroll({400, 1000}, {0, -2});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 2 * scroll.scrollSensitivity);
    EventSystem::Current().QueueScroll({400, 1000}, {0, 5});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0.0f);
    EventSystem::Current().QueueScroll({900, 1000}, {0, -2});  // beside the list
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0.0f);

    scroll.setVerticalNormalizedPosition(0.0f);
    content.sizeDelta.y = 1000;
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 600.0f);
    content.sizeDelta.y = 300;
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0.0f);
}

}  // namespace
