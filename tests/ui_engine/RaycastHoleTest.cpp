#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastHole.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "PlacedWidgets.h"

using namespace Engine;

namespace {

// A button under a blocker that covers the whole screen from a canvas drawn above it; the
// blocker's cut-out lies on the button, as a tutorial shows the one thing the player may press.
struct BlockedScreen : ::testing::Test {
    Runtime runtime;
    GameObject& screen = Canvas::CreateScreenCanvas(runtime.activeScene(), "Screen", {1080, 1920}, 0);
    GameObject& overlay = Canvas::CreateScreenCanvas(runtime.activeScene(), "Overlay", {1080, 1920}, 10);
    int presses = 0;
    int beside = 0;
    Button& button = UiEngineTests::PlaceButton(runtime, "Button", screen.transform(), {400, 800, 200, 100}, &presses);
    Button& other = UiEngineTests::PlaceButton(runtime, "Other", screen.transform(), {400, 1200, 200, 100}, &beside);
    GameObject& blocker = UiEngineTests::PlaceBox(runtime, "Blocker", overlay.transform(), {0, 0, 1080, 1920});
    GameObject& hole = UiEngineTests::PlaceBox(runtime, "Hole", overlay.transform(), {400, 800, 200, 100});

    void SetUp() override {
        blocker.AddComponent<Image>().color = Color{0, 0, 0, 0.5f};
        blocker.AddComponent<RaycastHole>().hole = &RectTransform::Of(hole);
        runtime.RunFrame();
    }
    void TapAt(Vector2 point) {
        UIDriver::TapAt(point);
        runtime.RunFrame();
    }
};

TEST_F(BlockedScreen, OnlyWhatLiesInTheShownHoleTakesTaps) {
    EXPECT_EQ(EventSystem::Current().Raycast({500, 850}), &button.gameObject());
    EXPECT_TRUE(UIDriver::Tap(button.gameObject())) << UIDriver::LastRefusal();
    runtime.RunFrame();
    EXPECT_EQ(presses, 1);

    // Beside the hole, and on another button, the blocker takes the tap.
    EXPECT_EQ(EventSystem::Current().Raycast({380, 850}), &blocker);
    EXPECT_FALSE(UIDriver::Tap(other.gameObject()));
    TapAt({500, 1250});
    EXPECT_EQ(beside, 0);

    // A hidden hole lets nothing through.
    hole.SetActive(false);
    EXPECT_EQ(EventSystem::Current().Raycast({500, 850}), &blocker);
    TapAt({500, 850});
    EXPECT_EQ(presses, 1);

    // Nor does a switched-off cut-out.
    hole.SetActive(true);
    blocker.GetComponent<RaycastHole>()->setEnabled(false);
    EXPECT_EQ(EventSystem::Current().Raycast({500, 850}), &blocker);
}

TEST_F(BlockedScreen, WhatTheHoleShowsTakesTheTapThroughAPopupBetween) {
    GameObject& popups = Canvas::CreateScreenCanvas(runtime.activeScene(), "Popups", {1080, 1920}, 5);
    GameObject& panel = UiEngineTests::PlaceBox(runtime, "Panel", popups.transform(), {0, 600, 1080, 800});
    panel.AddComponent<Image>().color = Color{0.2f, 0.2f, 0.2f, 1};
    runtime.RunFrame();
    EXPECT_EQ(EventSystem::Current().Raycast({500, 850}), &panel);

    blocker.GetComponent<RaycastHole>()->shows = &button.gameObject();
    EXPECT_EQ(EventSystem::Current().Raycast({500, 850}), &button.gameObject());
    TapAt({500, 850});
    EXPECT_EQ(presses, 1);
    // Beside the hole the blocker still takes the tap, and the panel keeps what it covers.
    EXPECT_EQ(EventSystem::Current().Raycast({380, 850}), &blocker);
    hole.SetActive(false);
    EXPECT_EQ(EventSystem::Current().Raycast({500, 850}), &blocker);
}

TEST_F(BlockedScreen, AGreyedButtonIsToldOfTheTapItCannotAnswer) {
    int tapped = 0;
    button.onTapped.AddListener([&tapped] { ++tapped; });
    button.interactable = false;
    TapAt({500, 850});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(tapped, 1);

    button.interactable = true;
    TapAt({500, 850});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(tapped, 2);
}

}  // namespace
