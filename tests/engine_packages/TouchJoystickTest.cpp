/*
 * Checks how a touch joystick turns finger positions into axes from -1 to 1 and how it moves its
 * base and stick. Most of the tests call the Inject methods, which take effect at once; one queues
 * pointer events and needs a frame to deliver them. Axes are the finger's offset from the base's
 * centre divided by the radius, cut to length 1. The fixture anchors its rectangles so that touch
 * positions and the base's world centre can be compared directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchJoystick.h"

using namespace Engine;

namespace {

// The one absolute tolerance serves both canvas positions in the hundreds and axes between -1 and
// 1.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A full-screen touch area with the joystick's base resting at (300, 400), radius 100.
struct TouchJoystickTest : ::testing::Test {
    Runtime runtime;
    GameObject& canvas = Canvas::CreateScreenCanvas(runtime.activeScene(), "Screen", {1080, 1920}, 0);
    GameObject& area = runtime.activeScene().CreateGameObject("TouchArea", &canvas.transform());
    GameObject& base = runtime.activeScene().CreateGameObject("Base", &area.transform());
    GameObject& stick = runtime.activeScene().CreateGameObject("Stick", &base.transform());
    TouchJoystick* joystick = nullptr;

    void SetUp() override {
        RectTransform& areaRect = RectTransform::Of(area);
        // Anchors and pivot in the lower left corner put the area's origin at the canvas origin,
        // so the base's anchored position (300, 400) is also its world centre.
        areaRect.anchorMin = areaRect.anchorMax = areaRect.pivot = Vector2{0, 0};
        areaRect.sizeDelta = {1080, 1920};
        area.AddComponent<Image>();
        RectTransform& baseRect = RectTransform::Of(base);
        baseRect.anchorMin = baseRect.anchorMax = Vector2{0, 0};
        baseRect.anchoredPosition = {300, 400};
        // The radius is half of this size: 200 / 2 = 100.
        baseRect.sizeDelta = {200, 200};
        RectTransform::Of(stick).sizeDelta = {80, 80};
        joystick = &area.AddComponent<TouchJoystick>();
        joystick->baseRect = &baseRect;
        joystick->stickRect = &RectTransform::Of(stick);
    }
    // Taken from the world rectangle, so it is in the same coordinates as the touches, whereas
    // anchoredPosition is relative to the parent.
    Vector2 BaseCenter() { return RectTransform::Of(base).WorldRect().center(); }
};

TEST_F(TouchJoystickTest, MoveToTouchPositionPutsTheBaseUnderTheFingerAndClampsTheStick) {
    joystick->followTouchPosition = false;
    // Both the base and the stick land under the finger, so a press alone gives no deflection.
    joystick->InjectPress({700, 900});
    EXPECT_TRUE(joystick->isPressed());
    ExpectNear(BaseCenter(), {700, 900});
    ExpectNear(joystick->axes(), {0, 0});
    // 50 to the right of the moved base, over the radius 100, gives 0.5.
    joystick->InjectDrag({750, 900});
    EXPECT_NEAR(joystick->GetAxis(0), 0.5f, 1e-4f);
    EXPECT_NEAR(joystick->GetAxis(1), 0.0f, 1e-4f);
    joystick->InjectDrag({700, 600});  // well beyond the radius: full deflection, the base stays
    ExpectNear(joystick->axes(), {0, -1});
    ExpectNear(BaseCenter(), {700, 900});
    ExpectNear(RectTransform::Of(stick).anchoredPosition, {0, -100});
    joystick->InjectRelease();
    EXPECT_FALSE(joystick->isPressed());
    ExpectNear(joystick->axes(), {0, 0});
    ExpectNear(BaseCenter(), {300, 400});  // back where it rested
    ExpectNear(RectTransform::Of(stick).anchoredPosition, {0, 0});
}

TEST_F(TouchJoystickTest, CentreFixedKeepsTheBaseAtItsAnchorAndFollowPullsItAlong) {
    joystick->moveToTouchPosition = false;
    joystick->followTouchPosition = false;
    // Beyond the radius the direction is kept and the length cut to 1: (400, 300) / 500 = (0.8,
    // 0.6).
    joystick->InjectPress({700, 700});  // offset (400, 300): length 500
    ExpectNear(BaseCenter(), {300, 400});
    ExpectNear(joystick->axes(), {0.8f, 0.6f});
    joystick->InjectRelease();

    joystick->followTouchPosition = true;
    joystick->InjectPress({300, 400});
    joystick->InjectDrag({600, 400});  // 200 beyond the radius: the base follows by 200
    ExpectNear(BaseCenter(), {500, 400});
    ExpectNear(joystick->axes(), {1, 0});
    // Measured from where the base has been pulled to, not from where the press began: (450 - 500)
    // / 100 = -0.5.
    joystick->InjectDrag({450, 400});
    ExpectNear(joystick->axes(), {-0.5f, 0});
    // Done while the finger is still down, so that the release that follows shows which resting
    // place is used.
    joystick->ResetAnchoredPosition();
    ExpectNear(RectTransform::Of(base).anchoredPosition, {0, 0});
    joystick->InjectRelease();
    ExpectNear(RectTransform::Of(base).anchoredPosition, {0, 0});  // the reset is its new resting place
}

TEST_F(TouchJoystickTest, TouchesThroughTheEventSystemDriveTheAxesAndRaiseTheAreaEvents) {
    int downs = 0, ups = 0;
    joystick->onPointerDown.AddListener([&](const PointerEventData&) { ++downs; });
    joystick->onPointerUp.AddListener([&](const PointerEventData&) { ++ups; });
    joystick->moveToTouchPosition = false;
    EventSystem& events = EventSystem::Current();
    // Press and move are queued together and both handled in the one frame below, in this order:
    // 50 up from the base gives 0.5 on the second axis.
    events.QueuePointerDown({300, 400});
    events.QueuePointerMove({300, 450});
    runtime.RunFrame();
    EXPECT_TRUE(joystick->isPressed());
    EXPECT_NEAR(joystick->GetAxis(1), 0.5f, 1e-4f);
    EXPECT_EQ(downs, 1);
    events.QueuePointerUp({300, 450});
    runtime.RunFrame();
    EXPECT_FALSE(joystick->isPressed());
    EXPECT_EQ(joystick->GetAxis(1), 0.0f);
    EXPECT_EQ(ups, 1);
}

// A joystick that hides while released shows its base under the finger only while it is held.
TEST_F(TouchJoystickTest, AHiddenBaseShowsOnlyWhileAFingerIsDown) {
    joystick->hideWhileReleased = true;
    // The base starts hidden, so the press has to switch it on as well as move it.
    base.SetActive(false);
    joystick->InjectPress({700, 900});
    EXPECT_TRUE(base.activeSelf());
    ExpectNear(BaseCenter(), {700, 900});
    joystick->InjectDrag({750, 900});
    EXPECT_NEAR(joystick->GetAxis(0), 0.5f, 1e-4f);
    joystick->InjectRelease();
    EXPECT_FALSE(base.activeSelf());
    ExpectNear(BaseCenter(), {300, 400});
    // Without the option the base stays as it was set.
    joystick->hideWhileReleased = false;
    joystick->InjectPress({700, 900});
    EXPECT_FALSE(base.activeSelf());
    joystick->InjectRelease();
}

TEST_F(TouchJoystickTest, InjectedStateIsClampedAndReleaseZeroesIt) {
    // Cut by length and not per axis: (3, 4) has length 5 and becomes (0.6, 0.8). A vector shorter
    // than 1, as in the next call, passes unchanged.
    joystick->SetAxes({3, 4});
    ExpectNear(joystick->axes(), {0.6f, 0.8f});
    joystick->SetAxes({0.2f, -0.3f});
    ExpectNear(joystick->axes(), {0.2f, -0.3f});
    // There are two axes, 0 and 1; another index reads as 0.
    EXPECT_EQ(joystick->GetAxis(2), 0.0f);
    joystick->SetPressed(true);
    EXPECT_TRUE(joystick->isPressed());
    joystick->SetPressed(false);
    ExpectNear(joystick->axes(), {0, 0});
    // A held stick lets go when its object is hidden.
    joystick->InjectPress({300, 400});
    joystick->InjectDrag({400, 400});
    // No release is ever injected here; deactivating the object alone must end the press and zero
    // the axes.
    area.SetActive(false);
    EXPECT_FALSE(joystick->isPressed());
    ExpectNear(joystick->axes(), {0, 0});
}

}  // namespace
