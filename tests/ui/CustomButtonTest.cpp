#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIFactory.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/CustomButton.h"

namespace {

using Kelvaran::Core::COLOR_PRESET;
using Kelvaran::Core::CustomButton;

struct CustomButtonTest : ::testing::Test {
    Engine::Runtime runtime;
    Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "Screen", {1080, 1920});
    Engine::GameObject& object = Engine::UIFactory::Box(canvas.transform(), "Upgrade", {0.5f, 0.5f}, {200, 100});
    Engine::Image& image = Engine::UIFactory::AddImage(object, "Button");
    CustomButton& button = object.AddComponent<CustomButton>();
    int pressed = 0, released = 0;

    CustomButtonTest() {
        button.targetGraphicImage = &image;
        button.OnPressed = [this] { ++pressed; };
        button.OnPointerUp = [this] { ++released; };
        button.Initialization();
    }
    void Down(int frames) {
        ASSERT_TRUE(Engine::UIDriver::Press(object));
        runtime.RunFrames(frames);
    }
    void Up() {
        Engine::UIDriver::Release(object);
        runtime.RunFrame();
    }
};

TEST_F(CustomButtonTest, TapBeforeTheThresholdPressesOnceOnRelease) {
    Down(21);  // 0.35 s: past the tap-effect limit, short of a long press
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(image.color, button.pressedTint());
    Up();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(image.color, button.originalColor);
}

TEST_F(CustomButtonTest, HoldRepeatsOncePerFrameAfterPointFourSecondsOfRealTime) {
    runtime.SetTimeScale(0.0f);  // the threshold is real time
    Down(24);                    // the press frame and 23 more: 0.3833 s
    EXPECT_EQ(pressed, 0);
    runtime.RunFrame();  // 0.4 s after the press: the first repeat, at the end of the frame
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(button.isDeepPressed());
    runtime.RunFrames(35);  // held one second: one call in each of the last 36 frames
    EXPECT_EQ(pressed, 36);
    Up();
    EXPECT_EQ(pressed, 36);  // none on release
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(CustomButtonTest, SlidingOffAfterTheThresholdEndsTheHold) {
    Down(30);
    int during = pressed;
    EXPECT_GT(during, 0);
    Engine::UIDriver::SlideOff();
    runtime.RunFrames(10);
    EXPECT_EQ(pressed, during);
    EXPECT_EQ(released, 1);
    Engine::EventSystem::Current().QueuePointerUp({-10, -10});
    runtime.RunFrame();
    EXPECT_EQ(released, 1);

    // Off the button before the threshold: nothing at all.
    Down(10);
    Engine::UIDriver::SlideOff();
    runtime.RunFrames(30);
    EXPECT_EQ(pressed, during);
    EXPECT_EQ(released, 1);
}

TEST_F(CustomButtonTest, BecomingNonInteractableEndsTheHoldInTheDisabledTint) {
    Down(30);
    button.SetInteractable(false);
    EXPECT_EQ(image.color, button.pressedTint());  // still held this frame
    runtime.RunFrame();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(released, 1);
    Engine::Color disabled = Engine::Color(COLOR_PRESET::ColorPresetDarkGray.r, COLOR_PRESET::ColorPresetDarkGray.g,
                                           COLOR_PRESET::ColorPresetDarkGray.b, 1.0f);
    EXPECT_EQ(image.color, disabled);
    int before = pressed;
    Up();  // no longer pressed: the release does nothing
    EXPECT_EQ(pressed, before);
    Down(5);  // ignored while not interactable
    EXPECT_FALSE(button.isPressed());
}

TEST_F(CustomButtonTest, AnUnsetActionIsNotCalled) {
    button.OnPressed = nullptr;
    button.OnPointerUp = nullptr;
    Down(30);
    Up();
    EXPECT_FALSE(button.isPressed());
}

}  // namespace
