#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasesUnder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

using namespace Engine;

namespace {

struct CanvasDrawListTest : ::testing::Test {
    Runtime runtime;
    GameObject& Screen(const char* name, int order) {
        return Canvas::CreateScreenCanvas(runtime.activeScene(), name, {1080, 1920}, order);
    }
    static GameObject& Box(GameObject& parent, const char* name, Rect r) {
        return UIFactory::Box(parent.transform(), name, {0, 0}, r.size(), r.min());
    }
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const DrawnGraphic& d : CanvasDrawList::Collect(runtime, {1080, 1920})) names.push_back(d.graphic->gameObject().name());
        return names;
    }
    // What a tap at the point reaches, from the top.
    static std::vector<std::string> Hits(Vector2 point) {
        std::vector<std::string> names;
        for (GameObject* o : EventSystem::Current().RaycastAll(point)) names.push_back(o->name());
        return names;
    }
};

// Back to front: by the canvases' sorting order, then in scene order; hidden, transparent and
// empty images are not drawn, and a text is drawn around even an empty box.
TEST_F(CanvasDrawListTest, GraphicsComeBackToFrontAndOnlyWhatCanBeSeen) {
    GameObject& high = Screen("High", 5);
    GameObject& low = Screen("Low", 1);
    UIFactory::AddImage(Box(high, "Top", {0, 0, 100, 100}), "A");
    UIFactory::AddImage(Box(low, "Bottom", {0, 0, 100, 100}), "A");
    UIFactory::AddImage(Box(low, "Over", {0, 0, 100, 100}), "A");
    Box(low, "Hidden", {0, 0, 100, 100}).SetActive(false);
    UIFactory::AddImage(Box(low, "Clear", {0, 0, 100, 100}), "A", Color{1, 1, 1, 0});
    UIFactory::AddImage(Box(low, "Flat", {0, 0, 100, 0}), "A");
    UIFactory::AddText(Box(low, "Label", {500, 500, 0, 0}), "x", 30);
    GameObject& faded = Box(low, "Faded", {0, 0, 100, 100});
    UIFactory::AddImage(faded, "A");
    faded.AddComponent<CanvasGroup>().alpha = 0.0f;
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Bottom", "Over", "Label", "Top"}));
}

// A scroll view's viewport and a mask clip what lies under them: a row scrolled out of the
// viewport or folded past a mask's edge is not drawn, and one in view is drawn with its clip.
TEST_F(CanvasDrawListTest, ViewportsAndMasksClipTheirContent) {
    GameObject& screen = Screen("Screen", 0);
    GameObject& list = Box(screen, "List", {100, 100, 400, 400});
    list.AddComponent<ScrollRect>();
    UIFactory::AddImage(list, "Back");
    UIFactory::AddImage(Box(list, "InView", {0, 300, 400, 200}), "A");
    UIFactory::AddImage(Box(list, "OutOfView", {0, -300, 400, 200}), "A");
    GameObject& drawer = Box(screen, "Drawer", {600, 100, 200, 200});
    drawer.AddComponent<RectMask2D>();
    UIFactory::AddImage(Box(drawer, "Folded", {300, 0, 100, 100}), "A");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"List", "InView"}));
    const std::vector<DrawnGraphic> drawn = CanvasDrawList::Collect(runtime, {1080, 1920});
    EXPECT_EQ(drawn[0].clip, (Rect{0, 0, 1080, 1920})) << "a scroll view's own back is not clipped by it";
    EXPECT_EQ(drawn[1].clip, (Rect{100, 100, 400, 400}));
}

// A scene that keeps its canvas alone: the canvases under its order, an overriding one inside a
// higher root too, are neither drawn nor hit; afterwards exactly those come back, and one that was
// already off stays off.
TEST_F(CanvasDrawListTest, CanvasesUnderAnOrderAreSwitchedOffAndExactlyThoseComeBack) {
    GameObject& hud = Screen("Hud", 1);
    UIFactory::AddImage(Box(hud, "HudBar", {0, 0, 100, 100}), "A");
    GameObject& popups = Screen("Popups", 8);
    UIFactory::AddImage(Box(popups, "Confirm", {0, 0, 100, 100}), "A");
    GameObject& shop = Box(popups, "Shop", {0, 0, 100, 100});
    UIFactory::AddImage(shop, "A");
    Canvas& shopCanvas = shop.AddComponent<Canvas>();
    shopCanvas.overrideSorting = true;
    shopCanvas.sortingOrder = 3;
    GameObject& off = Screen("Off", 2);
    UIFactory::AddImage(Box(off, "Hidden", {0, 0, 100, 100}), "A");
    off.GetComponent<Canvas>()->setEnabled(false);
    GameObject& view = Screen("View", 5);
    UIFactory::AddImage(Box(view, "Dialogue", {0, 0, 100, 100}), "A");

    CanvasesUnder under;
    under.SwitchOff(runtime, view);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Dialogue", "Confirm"}));
    EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"Confirm", "Dialogue"}));
    under.SwitchBackOn();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"HudBar", "Shop", "Dialogue", "Confirm"}));
    EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"Confirm", "Dialogue", "Shop", "HudBar"}));
    EXPECT_FALSE(off.GetComponent<Canvas>()->enabled());
}

// A screen among popups sharing one canvas, opened last: the popups open before it and the
// canvases under that order are switched off, a popup closed then is not and shows when it opens
// over the screen; afterwards the popups are drawn as before, with no canvas of their own left.
TEST_F(CanvasDrawListTest, AScreenAmongPopupsHidesThoseOpenBeforeItAndNotThoseOpenedLater) {
    GameObject& hud = Screen("Hud", 1);
    UIFactory::AddImage(Box(hud, "HudBar", {0, 0, 100, 100}), "A");
    GameObject& popups = Screen("Popups", 8);
    GameObject& results = Box(popups, "Results", {0, 0, 100, 100});
    UIFactory::AddImage(Box(results, "ResultsPanel", {0, 0, 100, 100}), "A");
    GameObject& confirm = Box(popups, "Confirm", {0, 0, 100, 100});
    UIFactory::AddImage(Box(confirm, "ConfirmPanel", {0, 0, 100, 100}), "A");
    confirm.SetActive(false);
    GameObject& scene = Box(popups, "Scene", {0, 0, 100, 100});
    UIFactory::AddImage(Box(scene, "Dialogue", {0, 0, 100, 100}), "A");

    CanvasesUnder under;
    under.SwitchOff(runtime, scene);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Dialogue"}));
    confirm.transform().SetAsLastSibling();
    confirm.SetActive(true);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Dialogue", "ConfirmPanel"}));
    EXPECT_EQ(Hits({50, 50}), (std::vector<std::string>{"ConfirmPanel", "Dialogue"}));
    under.SwitchBackOn();
    runtime.RunFrame();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"HudBar", "ResultsPanel", "Dialogue", "ConfirmPanel"}));
    EXPECT_EQ(results.GetComponent<Canvas>(), nullptr);
    EXPECT_FALSE(under.isSwitchedOff());
}

}  // namespace
