#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "PlacedWidgets.h"

using namespace Engine;

namespace {

// A screen of 1080 x 1920 points with the builders of its widgets.
struct Screen {
    Runtime runtime;
    GameObject& canvas = Canvas::CreateScreenCanvas(runtime.activeScene(), "Screen", {1080, 1920}, 0);
    int clicks = 0;
    int frames = 0;
    UIDriver::FrameStep frame = [this] {
        ++frames;
        runtime.RunFrame();
    };

    GameObject& Box(const std::string& name, Transform& parent, Rect r) { return UiEngineTests::PlaceBox(runtime, name, parent, r); }
    Button& MakeButton(const std::string& name, Transform& parent, Rect r, int* counter) {
        return UiEngineTests::PlaceButton(runtime, name, parent, r, counter);
    }
    // A list of `rows` buttons 100 high in a viewport 400 high at (100, 800); row i counts into taps[i].
    ScrollRect& MakeList(int rows, std::vector<int>& taps) {
        GameObject& view = Box("List", canvas.transform(), {100, 800, 600, 400});
        view.AddComponent<Image>().spriteName = "Panel";
        GameObject& content = runtime.activeScene().CreateGameObject("Content", &view.transform());
        RectTransform& c = RectTransform::Of(content);
        c.anchorMin = c.anchorMax = c.pivot = {0, 1};
        c.sizeDelta = {600, 100.0f * rows};
        taps.assign(static_cast<size_t>(rows), 0);
        for (int i = 0; i < rows; ++i) {
            Button& row = MakeButton("Row" + std::to_string(i), content.transform(), {0, 0, 600, 100}, &taps[static_cast<size_t>(i)]);
            RectTransform& r = RectTransform::Of(row.gameObject());
            r.anchorMin = r.anchorMax = r.pivot = {0, 1};
            r.anchoredPosition = {0, -100.0f * i};
        }
        ScrollRect& scroll = view.AddComponent<ScrollRect>();
        scroll.content = &c;
        return scroll;
    }
    static bool Inside(GameObject& widget, const ScrollRect& scroll) {
        const Rect w = RectTransform::Of(widget).WorldRect(), v = scroll.viewRect()->WorldRect();
        return w.y >= v.y - 0.5f && w.y + w.height <= v.y + v.height + 0.5f;
    }
};

struct UIDriverTest : ::testing::Test, Screen {};

// Each way a finger could not reach a button: the tap is refused, nothing is queued, and the one
// line says why, naming the widget; what lies over it is named only when that is why.
TEST(UIDriverRefusal, RefusesWhatAFingerCouldNotReachAndSaysWhy) {
    const struct {
        const char* name;
        std::function<void(Screen&, Button&)> arrange;
        const char* why;
        const char* cover = nullptr;
    } kCases[] = {
        {"hidden", [](Screen&, Button& b) { b.gameObject().SetActive(false); }, "it is hidden"},
        {"outside the canvas", [](Screen&, Button& b) { RectTransform::Of(b.gameObject()).anchoredPosition = {1100, 100}; },
         "lies outside the screen"},
        {"outside a viewport",
         [](Screen& t, Button& b) {
             std::vector<int> taps;
             ScrollRect& list = t.MakeList(3, taps);
             b.transform().SetParent(&list.content->transform(), false);
             RectTransform::Of(b.gameObject()).anchoredPosition = {0, -250};
         },
         "lies outside the viewport of the list 'Screen/List'"},
        {"outside a mask",
         [](Screen& t, Button& b) {
             GameObject& frame = t.Box("Frame", t.canvas.transform(), {0, 0, 50, 50});
             frame.AddComponent<RectMask2D>();
             b.transform().SetParent(&frame.transform(), false);
             RectTransform::Of(b.gameObject()).anchoredPosition = {300, 300};
         },
         "lies outside the mask 'Screen/Frame'"},
        {"under another target",
         [](Screen& t, Button&) { t.Box("Footer", t.canvas.transform(), {0, 0, 1080, 250}).AddComponent<Image>().spriteName = "Footer"; },
         "is covered by 'Screen/Footer'", "Footer"},
        {"under an invisible blocker",
         [](Screen& t, Button&) { t.Box("Blocker", t.canvas.transform(), {0, 0, 1080, 1920}).AddComponent<Image>().color.a = 0.0f; },
         "is covered by 'Screen/Blocker'", "Blocker"},
        {"invisible", [](Screen&, Button& b) { b.gameObject().AddComponent<CanvasGroup>().alpha = 0.0f; },
         "is invisible"},
        {"no picture", [](Screen&, Button& b) { b.gameObject().GetComponent<Image>()->spriteName.clear(); },
         "shows no picture or text"},
        {"a part with its own handler",
         [](Screen& t, Button& b) {
             GameObject& box = t.Box("Check", b.transform(), {0, 0, 200, 100});
             box.AddComponent<Image>().spriteName = "Toggle";
             box.AddComponent<Toggle>();
         },
         "reaches 'Screen/Buy/Check' inside it"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Screen t;
        Button& buy = t.MakeButton("Buy", t.canvas.transform(), {100, 100, 200, 100}, &t.clicks);
        c.arrange(t, buy);
        EXPECT_FALSE(UIDriver::IsTappable(buy.gameObject()));
        EXPECT_FALSE(UIDriver::Tap(buy.gameObject()));
        const std::string& why = UIDriver::LastRefusal();
        EXPECT_NE(why.find("cannot tap 'Screen/"), std::string::npos) << why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        const GameObject* cover = UIDriver::CoverOf(buy.gameObject());
        EXPECT_EQ(cover ? cover->name() : "none", c.cover ? c.cover : "none");
        EXPECT_FALSE(UIDriver::Press(buy.gameObject()));
        t.runtime.RunFrame();
        EXPECT_EQ(t.clicks, 0);
    }
}

// An area that draws nothing (a field a floating joystick steers from) cannot be tapped as a widget,
// but takes a press at a point of it; a button over that point, or a hidden area, refuses it.
TEST_F(UIDriverTest, AnAreaThatDrawsNothingTakesAPressAtAPointOfIt) {
    GameObject& field = Box("Field", canvas.transform(), {0, 0, 1080, 1920});
    field.AddComponent<Image>().color.a = 0.0f;
    int presses = 0;
    struct Counter : Component, PointerHandler {
        int* count = nullptr;
        void OnPointerDown(const PointerEventData&) override { ++*count; }
    };
    field.AddComponent<Counter>().count = &presses;
    MakeButton("Skill", canvas.transform(), {100, 100, 200, 100}, &clicks);
    EXPECT_FALSE(UIDriver::Press(field));
    ASSERT_TRUE(UIDriver::PressAt(field, {540, 960})) << UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(presses, 1);
    UIDriver::Release(field);
    runtime.RunFrame();
    EXPECT_FALSE(UIDriver::PressAt(field, {200, 150}));
    EXPECT_NE(UIDriver::LastRefusal().find("is covered by 'Screen/Skill'"), std::string::npos) << UIDriver::LastRefusal();
    field.SetActive(false);
    EXPECT_FALSE(UIDriver::PressAt(field, {540, 960}));
    EXPECT_NE(UIDriver::LastRefusal().find("it is hidden"), std::string::npos) << UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 0);
}

// A finger taps what shows of a widget: the middle of its part on the screen, a button through its
// label, a widget whose only drawing is its text.
TEST_F(UIDriverTest, TapsTheVisiblePartAndButtonsThroughTheirLabels) {
    Button& edge = MakeButton("Edge", canvas.transform(), {980, 100, 200, 100}, &clicks);
    EXPECT_EQ(UIDriver::TapPointOf(edge.gameObject()), (Vector2{1030, 150}));
    ASSERT_TRUE(UIDriver::Tap(edge.gameObject())) << UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(clicks, 1);

    int plain = 0;
    Button& bare = MakeButton("Bare", canvas.transform(), {100, 400, 300, 100}, &plain);
    bare.gameObject().GetComponent<Image>()->spriteName.clear();
    GameObject& label = Box("Label", bare.transform(), {0, 0, 300, 100});
    Text& text = label.AddComponent<Text>();
    text.text = "Claim";
    ASSERT_TRUE(UIDriver::Tap(label)) << UIDriver::LastRefusal();
    runtime.RunFrame();
    ASSERT_TRUE(UIDriver::Tap(bare.gameObject())) << UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(plain, 2);
    text.text.clear();
    EXPECT_FALSE(UIDriver::Tap(bare.gameObject()));
}

// A row below the viewport is reached by dragging the list up as a finger does, and a row above by
// dragging it down; the drags tap nothing on the way, and a row in view needs no drag.
TEST_F(UIDriverTest, DraggingTheListBringsARowIntoView) {
    std::vector<int> taps;
    ScrollRect& list = MakeList(20, taps);
    runtime.RunFrame();
    GameObject& row15 = *UIDriver::Find(canvas, "Row15");
    EXPECT_FALSE(UIDriver::Tap(row15));
    EXPECT_NE(UIDriver::LastRefusal().find("outside the viewport of the list"), std::string::npos);

    ASSERT_TRUE(UIDriver::DragIntoView(row15, frame)) << UIDriver::LastRefusal();
    EXPECT_TRUE(Inside(row15, list));
    EXPECT_GT(frames, 0);
    EXPECT_EQ(list.velocity(), (Vector2{}));
    for (int t : taps) EXPECT_EQ(t, 0);
    ASSERT_TRUE(UIDriver::Tap(row15)) << UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(taps[15], 1);

    // A few points short of the top row: a drag too short to pass the threshold goes out and back.
    GameObject& row0 = *UIDriver::Find(canvas, "Row0");
    list.content->anchoredPosition.y = 5;
    ASSERT_TRUE(UIDriver::DragIntoView(row0, frame)) << UIDriver::LastRefusal();
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 0.0f);
    EXPECT_EQ(taps[0], 0);

    const int before = frames;
    ASSERT_TRUE(UIDriver::DragIntoView(row0, frame));
    EXPECT_EQ(frames, before);

    // A list covered by another screen cannot be dragged.
    Box("Popup", canvas.transform(), {0, 0, 1080, 1920}).AddComponent<Image>().spriteName = "Dim";
    EXPECT_FALSE(UIDriver::DragIntoView(row15, frame));
    EXPECT_NE(UIDriver::LastRefusal().find("'Screen/Popup' lies on top"), std::string::npos) << UIDriver::LastRefusal();
}

// A press that moves less than the drag threshold is still a tap; a drag on a slider in a list moves
// the slider, not the list.
TEST_F(UIDriverTest, AShortWanderIsATapAndASliderKeepsItsDrag) {
    std::vector<int> taps;
    ScrollRect& list = MakeList(10, taps);
    GameObject& row1 = *UIDriver::Find(canvas, "Row1");
    ASSERT_TRUE(UIDriver::Drag(row1, {0, EventSystem::kDragThreshold - 2}, frame, 3));
    EXPECT_EQ(taps[1], 1);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 0.0f);

    ASSERT_TRUE(UIDriver::Drag(row1, {0, 150}, frame));
    EXPECT_EQ(taps[1], 1);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 150.0f);

    GameObject& knob = Box("Volume", list.content->transform(), {0, -50, 600, 40});
    knob.AddComponent<Image>().spriteName = "Slider";
    Slider& slider = knob.AddComponent<Slider>();
    RectTransform::Of(knob).anchorMin = RectTransform::Of(knob).anchorMax = {0, 1};
    RectTransform::Of(knob).anchoredPosition = {0, -300};
    ASSERT_TRUE(UIDriver::Drag(knob, {200, 150}, frame));
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 150.0f);
    EXPECT_NEAR(slider.value(), 0.5f + 200.0f / 600.0f, 0.01f);
}

}  // namespace
