/*
 * Checks the widgets by building small scenes on a 1080 x 1920 screen canvas and reading back
 * rectangles, values and listener calls. The fixture gives each test its own runtime and canvas,
 * and helpers that place boxes and buttons at given rectangles. Input goes through UIDriver, which
 * queues taps, presses and keys. The next runtime frame delivers them to the widget under the
 * finger, so a frame must run between an action and the check of its effect. Layout, by contrast,
 * is asked for directly and read at once, without a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIFactory.h"
#include "PlacedWidgets.h"

using namespace Engine;

namespace {

struct WidgetTest : ::testing::Test {
    Runtime runtime;
    // Initialised after runtime, because members are built in the order they are declared and this
    // one needs the runtime's active scene. Its sorting order of 0 is the base that the other
    // canvases in these tests are stacked against.
    GameObject& canvas = Canvas::CreateScreenCanvas(runtime.activeScene(), "Screen", {1080, 1920}, 0);

    GameObject& Box(const std::string& name, Transform& parent, Rect r) { return UiEngineTests::PlaceBox(runtime, name, parent, r); }
    // The button's clicks are counted through the pointer, so the int must live for as long as
    // frames are run.
    Button& MakeButton(const std::string& name, Transform& parent, Rect r, int* clicks) {
        return UiEngineTests::PlaceButton(runtime, name, parent, r, clicks);
    }
};

TEST_F(WidgetTest, RectsFollowAnchorsPivotAndScale) {
    GameObject& panel = Box("panel", canvas.transform(), {100, 200, 400, 300});
    GameObject& child = runtime.activeScene().CreateGameObject("child", &panel.transform());
    RectTransform& rt = RectTransform::Of(child);
    rt.Stretch();
    EXPECT_EQ(rt.WorldRect(), (Rect{100, 200, 400, 300}));
    // With both anchors at the panel's middle, sizeDelta is the size itself. The middle is (100 +
    // 400 / 2, 200 + 300 / 2) = (300, 350), so a 100 x 50 box starts at (250, 325).
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.sizeDelta = {100, 50};
    EXPECT_EQ(rt.WorldRect(), (Rect{250, 325, 100, 50}));
    // Scaling works about the pivot, here the centre: the size doubles to 200 x 100 while (300,
    // 350) stays put, which moves the corner to (200, 300).
    child.transform().localScale = {2, 2};
    EXPECT_EQ(rt.WorldRect(), (Rect{200, 300, 200, 100}));
}

// A row of boxes anchored at the middle lies centred, each `pitch` from the next, none over another
// (as boxes anchored at their own fractions of the width would be once they are wide).
TEST_F(WidgetTest, ARowOfBoxesLiesCentredAndApart) {
    GameObject& panel = Box("panel", canvas.transform(), {0, 0, 1000, 200});
    std::vector<Rect> rects;
    // Four boxes 250 apart have offsets -375, -125, 125 and 375 from the panel's middle at 500.
    // The first is centred at 125 and, being 240 wide, starts at 5; the last is centred at 875 and
    // starts at 755.
    for (size_t i = 0; i < 4; ++i)
        rects.push_back(RectTransform::Of(UIFactory::Box(panel.transform(), "tab", {0.5f, 0.5f}, {240, 90},
                                                         UIFactory::RowOffset(i, 4, 250)))
                            .WorldRect());
    EXPECT_EQ(rects.front(), (Rect{5, 55, 240, 90}));
    EXPECT_EQ(rects.back(), (Rect{755, 55, 240, 90}));
    for (size_t i = 1; i < rects.size(); ++i) EXPECT_FLOAT_EQ(rects[i].x - rects[i - 1].x, 250.0f);
    // A row of one has offset 0, so the box starts at 500 - 120 = 380.
    EXPECT_EQ(RectTransform::Of(UIFactory::Box(panel.transform(), "alone", {0.5f, 0.5f}, {240, 90}, UIFactory::RowOffset(0, 1, 250)))
                  .WorldRect(),
              (Rect{380, 55, 240, 90}));
}

TEST_F(WidgetTest, TapsGoToTheTopmostWidgetAndBlockingLayersStopThem) {
    int low = 0, high = 0;
    MakeButton("low", canvas.transform(), {0, 0, 200, 200}, &low);
    // Order 10 puts this canvas over the fixture's, which has order 0, so its button wins the tap
    // although both cover the same square.
    GameObject& top = Canvas::CreateScreenCanvas(runtime.activeScene(), "Overlay", {1080, 1920}, 10);
    MakeButton("high", top.transform(), {0, 0, 200, 200}, &high);

    UIDriver::TapAt({100, 100});
    runtime.RunFrame();
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);

    // A full-screen dimming on the overlay canvas in front of both.
    GameObject& dim = Box("dim", top.transform(), {0, 0, 1080, 1920});
    dim.AddComponent<Image>().color.a = 0.0f;  // invisible, still blocking
    CanvasGroup& group = dim.AddComponent<CanvasGroup>();
    UIDriver::TapAt({100, 100});
    runtime.RunFrame();
    // The sum is still 1 from the first tap: the dimming box took the second one and neither
    // button heard it.
    EXPECT_EQ(high + low, 1);
    EXPECT_FALSE(UIDriver::IsTappable(*UIDriver::Find(top, "high")));

    // The group now lets rays pass its whole object, image included, so the same button can be
    // reached although the box still covers it.
    group.blocksRaycasts = false;
    EXPECT_TRUE(UIDriver::Tap(top, "high")) << UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(high, 2);

    // Hidden canvas and inactive objects let the tap through to what lies beneath.
    top.GetComponent<Canvas>()->setEnabled(false);
    // Both the dimming box and the upper button belong to the canvas just switched off, so neither
    // stands in the way of the lower one.
    EXPECT_TRUE(UIDriver::Tap(canvas, "low")) << UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(low, 1);
}

TEST_F(WidgetTest, LaterSiblingsLieOnTopAndNonInteractableGroupsSwallowTaps) {
    int first = 0, second = 0;
    MakeButton("first", canvas.transform(), {0, 0, 100, 100}, &first);
    Button& secondButton = MakeButton("second", canvas.transform(), {0, 0, 100, 100}, &second);
    UIDriver::TapAt({50, 50});
    runtime.RunFrame();
    EXPECT_EQ(second, 1);

    // Being first among the siblings means being drawn first and so lying at the bottom; the other
    // button now covers this one.
    secondButton.transform().SetAsFirstSibling();
    UIDriver::TapAt({50, 50});
    runtime.RunFrame();
    EXPECT_EQ(first, 1);

    // A group that is not interactable still takes the tap, but its buttons do nothing.
    UIDriver::Find(canvas, "first")->AddComponent<CanvasGroup>().interactable = false;
    UIDriver::TapAt({50, 50});
    runtime.RunFrame();
    // Neither count moves. The second button lies right beneath, so a rise in its count would mean
    // that the tap had fallen through the disabled group.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The nested canvas asks for 50 but first counts with its parent's 0, which loses to the other
// canvas's 5. Once it overrides, its own 50 beats the 5 and the same tap reaches the inner button.
TEST_F(WidgetTest, NestedCanvasesKeepTheirParentsOrderUnlessTheyOverrideIt) {
    int inner = 0, outer = 0;
    GameObject& nested = Box("nested", canvas.transform(), {0, 0, 300, 300});
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    nestedCanvas.sortingOrder = 50;  // ignored: it does not override
    MakeButton("inner", nested.transform(), {0, 0, 100, 100}, &inner);
    GameObject& other = Canvas::CreateScreenCanvas(runtime.activeScene(), "Other", {1080, 1920}, 5);
    MakeButton("outer", other.transform(), {0, 0, 100, 100}, &outer);
    UIDriver::TapAt({50, 50});
    runtime.RunFrame();
    EXPECT_EQ(outer, 1);
    nestedCanvas.overrideSorting = true;
    UIDriver::TapAt({50, 50});
    runtime.RunFrame();
    EXPECT_EQ(inner, 1);
}

TEST_F(WidgetTest, ButtonReportsPressHoldReleaseAndClicksOnlyWhenReleasedOnIt) {
    int clicks = 0, presses = 0, releases = 0;
    std::vector<float> held;
    Button& b = MakeButton("hold", canvas.transform(), {0, 0, 100, 100}, &clicks);
    b.onPress.AddListener([&] { ++presses; });
    b.onHold.AddListener([&](float s) { held.push_back(s); });
    b.onRelease.AddListener([&] { ++releases; });

    ASSERT_TRUE(UIDriver::Press(b.gameObject()));
    runtime.RunFrames(3);
    EXPECT_TRUE(Input::GetMouseButton(0));
    UIDriver::Release(b.gameObject());
    runtime.RunFrame();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 1);
    // Four frames have run but the hold fired in three: the frame that handles the release reports
    // no hold. The first report comes in the frame of the press with 0 seconds, so at 60 frames a
    // second the third says 2/60.
    EXPECT_EQ(held.size(), 3u);
    EXPECT_FLOAT_EQ(held.back(), 2.0f / 60.0f);

    UIDriver::Press(b.gameObject());
    UIDriver::SlideOff();
    // The finger comes up outside the box, which starts at (0, 0). The button still hears the
    // release, so whatever a press began can be ended, but it counts no click.
    EventSystem::Current().QueuePointerUp({-5, -5});
    runtime.RunFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 2);
}

TEST_F(WidgetTest, BackKeyIsDownForOneFrame) {
    // One call queues both halves of the key stroke. They are spread over two frames, down in the
    // first and up in the second, so that code polling once a frame sees both.
    UIDriver::PressKey(KeyCode::Escape);
    runtime.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    runtime.RunFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(WidgetTest, SliderFiresOnEveryChangeByCodeOrRange) {
    GameObject& o = Box("slider", canvas.transform(), {0, 0, 1000, 50});
    o.AddComponent<Image>();
    Slider& s = o.AddComponent<Slider>();
    std::vector<float> seen;
    s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s.setWholeNumbers(true);
    // Raising the maximum leaves the value at 0, still within the range, so no call is made here.
    s.setMaxValue(100);
    s.setMinValue(10);  // value 0 is clamped up to 10
    s.setValue(42.4f);
    s.setValue(42.0f);  // no change, no call
    s.setValue(500);
    s.SetValueWithoutNotify(20);
    // The silent change to 20 is missing from the list, yet it did take effect: lowering the
    // maximum to 15 has to clamp it, and that clamp does notify.
    s.setMaxValue(15);
    EXPECT_EQ(seen, (std::vector<float>{10, 42, 100, 15}));

    // The player drags: the value follows the finger along the box.
    s.setMaxValue(110);
    // The range is now 10 to 110 and the finger is half way along the 1000 wide box: 10 + 0.5 *
    // 100 = 60.
    UIDriver::TapAt({500, 25});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(s.value(), 60.0f);
}

// The fill runs from the left to the value and the handle stands at it, whether the value
// was set by code, by a change of range or by the finger.
TEST_F(WidgetTest, SliderFillAndHandleFollowTheValue) {
    Slider& s = UIFactory::MakeSlider(canvas.transform(), "volume", {0.5f, 0.5f}, {1000, 50}, "SliderBar");
    RectTransform& fill = *s.fillRect.Get();
    RectTransform& handle = *s.handleRect.Get();
    // The slider is 1000 wide and centred on a 1080 wide canvas, so its left end is at 40. Taking
    // that off the handle's centre makes both numbers distances from the left end, equal when fill
    // and handle agree.
    auto shown = [&] { return std::pair{fill.WorldRect().width, handle.WorldRect().center().x - 40.0f}; };
    EXPECT_EQ(shown(), (std::pair{0.0f, 0.0f}));
    s.SetValueWithoutNotify(0.25f);
    EXPECT_EQ(shown(), (std::pair{250.0f, 250.0f}));
    s.setMaxValue(0.5f);  // the same value is now half way
    EXPECT_EQ(shown(), (std::pair{500.0f, 500.0f}));
    // 900 along a width of 1000 is nine tenths of the range, whatever its maximum; 960 is the
    // middle of the canvas's height.
    UIDriver::TapAt({40.0f + 900.0f, 960.0f});
    runtime.RunFrame();
    EXPECT_EQ(shown(), (std::pair{900.0f, 900.0f}));
}

TEST_F(WidgetTest, ToggleAndInputFieldNotifyTheirChanges) {
    GameObject& t = Box("toggle", canvas.transform(), {0, 0, 50, 50});
    t.AddComponent<Image>().spriteName = "Toggle";
    Toggle& toggle = t.AddComponent<Toggle>();
    std::vector<bool> states;
    toggle.onValueChanged.AddListener([&](bool on) { states.push_back(on); });
    UIDriver::Tap(t);
    runtime.RunFrame();
    // A change made by code notifies just as the tap did, so the list holds both states in order.
    toggle.setIsOn(false);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));

    GameObject& f = Box("field", canvas.transform(), {100, 0, 300, 50});
    f.AddComponent<Image>().spriteName = "InputField";
    InputField& field = f.AddComponent<InputField>();
    field.characterLimit = 4;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    field.Type("ignored");  // not focused yet
    EXPECT_EQ(field.text(), "");
    UIDriver::Tap(f);
    runtime.RunFrame();
    ASSERT_TRUE(field.isFocused());
    // The limit counts characters, not bytes: the text has six characters, and in UTF-8 each
    // Hangul one takes three bytes. A limit of four bytes would cut the second one apart.
    field.Type("한글ab漢字");  // four characters kept, never half a character
    EXPECT_EQ(field.text(), "한글ab");
    // Takes away one whole character, here a single byte.
    field.Backspace();
    EXPECT_EQ(field.text(), "한글a");
    field.DeactivateInputField();
    EXPECT_EQ(ended, "한글a");
}

// The keyboard types only into the field a tap focused; a held finger drags as it moves.
TEST_F(WidgetTest, TheDriverTypesIntoTheFocusedFieldAndDragsAHeldFinger) {
    GameObject& f = Box("field", canvas.transform(), {100, 0, 300, 50});
    f.AddComponent<Image>().spriteName = "InputField";
    InputField& field = f.AddComponent<InputField>();
    GameObject& plain = Box("plain", canvas.transform(), {0, 100, 50, 50});
    plain.AddComponent<Image>();
    EXPECT_FALSE(UIDriver::Type(f, "abc")) << "no tap has focused it";
    EXPECT_FALSE(UIDriver::Type(plain, "abc")) << "not an input field";
    ASSERT_TRUE(UIDriver::Tap(f));
    runtime.RunFrame();
    EXPECT_TRUE(UIDriver::Type(f, "abc"));
    EXPECT_EQ(field.text(), "abc");

    // Notes where each drag event was, so that the test can look at the last one whatever their
    // number.
    struct Dragged : Component, PointerHandler {
        std::vector<Vector2> at;
        void OnDrag(const PointerEventData& data) override { at.push_back(data.position); }
    };
    GameObject& pad = Box("pad", canvas.transform(), {0, 200, 100, 100});
    pad.AddComponent<Image>().spriteName = "Pad";
    Dragged& dragged = pad.AddComponent<Dragged>();
    ASSERT_TRUE(UIDriver::Press(pad));
    // The pad's centre is (50, 250), so the finger ends at x = 200, well past the pad's edge at
    // 100. The drag still goes to the pad, because the press began there.
    UIDriver::MoveTo(UIDriver::CenterOf(pad) + Vector2{150, 0});
    runtime.RunFrame();
    ASSERT_FALSE(dragged.at.empty());
    EXPECT_FLOAT_EQ(dragged.at.back().x, UIDriver::CenterOf(pad).x + 150);
    UIDriver::Release(pad);
    runtime.RunFrame();
}

TEST_F(WidgetTest, ScrollPositionAndLayoutSizes) {
    GameObject& view = Box("view", canvas.transform(), {0, 0, 300, 400});
    GameObject& content = runtime.activeScene().CreateGameObject("content", &view.transform());
    RectTransform& c = RectTransform::Of(content);
    // Anchored and pivoted at the view's top left corner, the content grows downwards as its
    // height changes, and its anchored y is how far it has been scrolled up.
    c.anchorMin = c.anchorMax = c.pivot = {0, 1};
    c.sizeDelta = {300, 0};
    LayoutGroup& column = content.AddComponent<LayoutGroup>();
    column.spacing = 10;
    column.padding.top = 5;
    column.padding.bottom = 5;
    for (int i = 0; i < 5; ++i) {
        GameObject& row = runtime.activeScene().CreateGameObject("row" + std::to_string(i), &content.transform());
        RectTransform::Of(row).sizeDelta = {300, 100};
    }
    UIDriver::Find(content, "row4")->SetActive(false);  // inactive rows take no room
    ContentSizeFitter& fit = content.AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // This one call both sizes the content and places the rows. Four active rows give 5 + 400 + 30
    // + 5 = 440, and row2 lies below the top padding and two steps of 100 + 10, at -225.
    fit.SetLayoutVertical();
    EXPECT_FLOAT_EQ(c.rect().height, 5 + 4 * 100 + 3 * 10 + 5);
    EXPECT_FLOAT_EQ(RectTransform::Of(*UIDriver::Find(content, "row2")).anchoredPosition.y, -(5 + 2 * 110));

    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &c;
    // 1 is the top and 0 the bottom. The content is 440 high in a view of 400, so the whole way is
    // 40 and half way is an anchored y of 20.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    scroll.setVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(c.anchoredPosition.y, 440 - 400);
    scroll.setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);

    // A text asks for its measure.
    GameObject& label = Box("label", canvas.transform(), {0, 0, 10, 10});
    Text& text = label.AddComponent<Text>();
    text.fontSize = 20;
    text.text = "<color=#FF0000>abcd</color>\nab";
    EXPECT_EQ(text.PlainText(), "abcd\nab");
    ContentSizeFitter& labelFit = label.AddComponent<ContentSizeFitter>();
    labelFit.horizontalFit = labelFit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    labelFit.SetLayoutHorizontal();
    labelFit.SetLayoutVertical();
    // The tags take no room. The longer line has four characters of 10 each, half the font size,
    // and the two lines are 24 high each.
    EXPECT_FLOAT_EQ(RectTransform::Of(label).rect().width, 40);
    EXPECT_FLOAT_EQ(RectTransform::Of(label).rect().height, 48);
}

TEST_F(WidgetTest, AGridFillsRowsLeftToRightAndAMaskKeepsWhatLiesOutsideFromTaps) {
    GameObject& frame = Box("frame", canvas.transform(), {100, 1000, 90, 30});
    frame.AddComponent<RectMask2D>();
    GameObject& grid = runtime.activeScene().CreateGameObject("grid", &frame.transform());
    RectTransform& g = RectTransform::Of(grid);
    g.anchorMin = g.anchorMax = g.pivot = {0, 1};
    // The cells need 5 + 30 + 10 + 30 + 5 = 80, so 10 of the width is spare. That spare width
    // matters for the centring further down.
    g.sizeDelta = {90, 0};
    LayoutGroup& cells = grid.AddComponent<LayoutGroup>();
    cells.cellsPerRow = 2;
    cells.spacing = 10;
    cells.padding = LayoutPadding{5, 5, 0, 0};
    int clicks[5] = {};
    for (int i = 0; i < 5; ++i) MakeButton("cell" + std::to_string(i), grid.transform(), {0, 0, 30, 30}, &clicks[i]);
    UIDriver::Find(grid, "cell1")->SetActive(false);  // a hidden cell leaves no gap
    cells.SetLayoutVertical();
    EXPECT_FLOAT_EQ(cells.PreferredHeight(), 30 + 10 + 30);
    auto at = [&](const char* name) { return RectTransform::Of(*UIDriver::Find(grid, name)).anchoredPosition; };
    EXPECT_EQ(at("cell0").x, 5);
    EXPECT_EQ(at("cell2").x, 45);
    EXPECT_EQ(at("cell2").y, 0);
    EXPECT_EQ(at("cell3").x, 5);
    EXPECT_EQ(at("cell3").y, -40);

    // The frame shows its first row only: the second is out of reach.
    EXPECT_EQ(UIDriver::WhyNotTappable(*UIDriver::Find(grid, "cell2")), "");
    EXPECT_FALSE(UIDriver::IsTappable(*UIDriver::Find(grid, "cell3")));
    // The grid hangs from the frame's top edge, so a height of 70 takes in both rows of 30 and the
    // gap of 10.
    RectTransform::Of(frame).sizeDelta.y = 70;
    EXPECT_EQ(UIDriver::WhyNotTappable(*UIDriver::Find(grid, "cell3")), "");

    // Asked to, a short last row lies in the middle of the full rows' width; the full rows stay.
    UIDriver::Find(grid, "cell4")->SetActive(false);
    // Three cells are left, so cell3 is alone in the last row. Full rows are 70 wide from x = 5,
    // which puts it at 5 + (70 - 30) / 2 = 25; centring in the padded width of 80 would give 30.
    cells.centreShortRows = true;
    cells.SetLayoutVertical();
    EXPECT_EQ(at("cell0").x, 5);
    EXPECT_EQ(at("cell2").x, 45);
    EXPECT_EQ(at("cell3").x, 25);
    EXPECT_EQ(at("cell3").y, -40);
}

TEST_F(WidgetTest, DriverFindsWidgetsByNameOrPath) {
    GameObject& a = Box("a", canvas.transform(), {0, 0, 10, 10});
    GameObject& b = Box("b", a.transform(), {0, 0, 10, 10});
    GameObject& c = Box("c", b.transform(), {0, 0, 10, 10});
    // An inactive parent does not hide its children from the search, but it does make a tap on
    // them fail.
    b.SetActive(false);
    EXPECT_EQ(UIDriver::Find(canvas, "a/b/c"), &c);
    EXPECT_EQ(UIDriver::Find(canvas, "c"), &c);
    // A path must name each step from parent to child, so skipping b finds nothing, while a bare
    // name is looked for at any depth.
    EXPECT_EQ(UIDriver::Find(canvas, "a/c"), nullptr);
    EXPECT_THROW(UIDriver::Require(canvas, "missing"), std::runtime_error);
    EXPECT_FALSE(UIDriver::Tap(c));
}

}  // namespace
