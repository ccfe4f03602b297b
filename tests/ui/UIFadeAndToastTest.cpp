/*
 * Checks the screen fades, the toasts and the loading overlay, largely by counting frames against
 * the clock that drives each one. The ordinary fade-out and the in-game fade-in advance on fixed
 * steps and stand still at time scale zero, while the ordinary fade-in and the toasts run on real
 * time. The expected numbers take a frame as 1/60 s and a fixed step as 1/50 s. Callbacks record
 * when or in what order they ran, and the fading flags tell whether a fade still holds the screen.
 */
#include "UITestScene.h"

#include "engine/core/Time.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/ToastPlacement.h"

#include <optional>

namespace UITest {
namespace {

class UIFadeTest : public UIScene {
protected:
    float DimAlpha() const { return ui->dimmingGroup->alpha; }
};

TEST_F(UIFadeTest, FadeOutCountsFixedStepsOfGameTime) {
    // Stays at -1 until the callback runs, then holds the frame number, so the test can tell both
    // whether and when it ran.
    int64_t doneAt = -1;
    ui->FadeOut([&] { doneAt = Engine::Time::frameCount(); }, false, 1.0f);
    EXPECT_TRUE(ui->isFading());
    EXPECT_FLOAT_EQ(DimAlpha(), 0.0f);

    runtime.SetTimeScale(0.0f);  // paused: the fixed steps and the fade stand still
    runtime.RunFrames(60);
    EXPECT_FLOAT_EQ(DimAlpha(), 0.0f);
    runtime.SetTimeScale(1.0f);

    // Steps are counted instead of derived from frames: 15 frames are 0.25 s, or 12.5 steps, so
    // either 12 or 13 may have run. With 12, the alpha is 12 / 25 = 0.48.
    const int64_t startSteps = runtime.time().fixedStepCount;
    runtime.RunFrames(15);
    const int64_t steps = runtime.time().fixedStepCount - startSteps;
    EXPECT_NEAR(DimAlpha(), static_cast<float>(steps) / 25.0f, 1e-5f);
    EXPECT_EQ(doneAt, -1);
    while (runtime.time().fixedStepCount - startSteps < 25) runtime.RunFrame();
    EXPECT_EQ(doneAt, Engine::Time::frameCount());  // in the frame of the 25th step
    EXPECT_FLOAT_EQ(DimAlpha(), 1.0f);
    // The callback has run, but the 1 s post-delay keeps the flag set; the 60 paused frames below
    // use it up.
    EXPECT_TRUE(ui->isFading());
    runtime.SetTimeScale(0.0f);  // the post-delay is real time
    runtime.RunFrames(60);
    EXPECT_FALSE(ui->isFading());
}

TEST_F(UIFadeTest, FadeInClearsInRealTimeEvenWhilePaused) {
    // Starts from full darkness, so the alpha falls from 1 and half of the steps leave 0.5.
    ui->FadeOutInstantly();
    bool done = false;
    runtime.SetTimeScale(0.0f);
    ui->FadeIn([&] { done = true; });
    runtime.RunFrames(9);  // 0.15 s: 15 of the 30 steps of 0.01 s
    EXPECT_NEAR(DimAlpha(), 15.0f / 30.0f, 1e-5f);
    EXPECT_FALSE(done);
    runtime.RunFrames(9);  // cleared in 0.3 s
    EXPECT_TRUE(done);
    EXPECT_FALSE(ui->isFading());
}

TEST_F(UIFadeTest, AFadeInStartedByTheFadeOutReplacesIt) {
    std::vector<std::string> steps;
    ui->FadeOut(
        [&] {
            steps.push_back("dark");
            ui->FadeIn([&] { steps.push_back("clear"); });
        },
        false, 5.0f);
    // 30 frames for the 25 fixed steps of the fade-out, then 18 for the 0.3 s fade-in started from
    // its callback.
    runtime.RunFrames(30 + 18);
    EXPECT_EQ(steps, (std::vector<std::string>{"dark", "clear"}));
    EXPECT_FALSE(ui->isFading());
    // Runs past the 5 s post-delay of the replaced fade-out, the point at which a leftover one
    // could still act.
    runtime.RunSeconds(6.0);  // the replaced fade-out never switches anything again
    EXPECT_FALSE(ui->isFading());
}

TEST_F(UIFadeTest, CharacterLoadingShowsTheLeaderOrTheDefaultHero) {
    // The first entry of each list is the leader's: character 12 with wing 5. The number is padded
    // to three digits in the sprite library name.
    ui->services.joinedCharacterNameTypes = [] { return std::vector<int>{12, 0, 0}; };
    ui->services.equippedWings = [] { return std::vector<int>{5, 0, 0}; };
    bool dark = false;
    ui->FadeOut([&] { dark = true; }, true, 0.0f);
    EXPECT_TRUE(ui->characterLoadingObj->activeSelf());
    EXPECT_EQ(ui->uiCharacter->characterIdx, 12);
    EXPECT_EQ(ui->uiCharacter->wingIdx, 5);
    EXPECT_TRUE(ui->uiCharacter->runState);
    EXPECT_EQ(ui->uiCharacter->heroSpriteLibrary->spriteLibraryAsset()->name(), "CHAMP_012");
    runtime.RunFrames(60);  // the figure appears over 1 s: 50 fixed steps
    EXPECT_TRUE(dark);
    EXPECT_FLOAT_EQ(ui->characterLoadingGroup->alpha, 0.0f);
    runtime.RunFrames(30);
    EXPECT_TRUE(ui->isFading());  // the dimming and the figure stay until the fade-in
    EXPECT_TRUE(ui->characterLoadingObj->activeSelf());

    bool clear = false;
    // The figure goes first and the dimming after it: by 60 frames the figure's object is off but
    // the callback has not run, and the 18 frames after that cover the 0.3 s clearing.
    ui->FadeIn([&] { clear = true; }, true, false);
    runtime.RunFrames(60);
    EXPECT_FALSE(ui->characterLoadingObj->activeSelf());
    EXPECT_FALSE(clear);
    runtime.RunFrames(18);
    EXPECT_TRUE(clear);

    // With nobody joined, the default character 78 is shown with wing 0, although the wing
    // callback still returns 5 for the first place.
    ui->services.joinedCharacterNameTypes = [] { return std::vector<int>{}; };
    ui->FadeOut({}, true, 0.0f);
    EXPECT_EQ(ui->uiCharacter->characterIdx, 78);
    EXPECT_EQ(ui->uiCharacter->wingIdx, 0);
}

TEST_F(UIFadeTest, FirstFadeInBuildsPopupsBehindTheDimming) {
    std::vector<std::string> steps;
    ui->services.firstFadeInPopups = [&] { return std::vector<KelvaranPopup*>{info}; };
    // Notes whether the popup is open at the moment of the call, so the list checks that the popup
    // closed before the banner, and the banner came before the end of the fade.
    ui->services.displayGuideQuest = [&] { steps.push_back(info->isOpen() ? "banner, popup open" : "banner"); };
    ui->FadeIn([&] { steps.push_back("clear"); }, false, true);
    EXPECT_TRUE(info->isOpen());
    runtime.RunFrames(5);
    EXPECT_FALSE(info->isOpen());
    // Opening and closing the popup behind the dimming must make no sound, as the player sees
    // neither.
    EXPECT_TRUE(TakeUiSounds().empty());
    runtime.RunFrames(20);
    EXPECT_EQ(steps, (std::vector<std::string>{"banner", "clear"}));
}

TEST_F(UIFadeTest, InGameFadesRunOnFixedStepsAndKeepTheirFlag) {
    bool dark = false, clear = false;
    ui->InGameFadeOut([&] { dark = true; }, 0.5f);
    EXPECT_TRUE(ui->isInGameFading());
    // The in-game fade has its own flag, so code that waits on the ordinary one is not held up by
    // it.
    EXPECT_FALSE(ui->isFading());
    runtime.RunFrames(30);
    EXPECT_TRUE(dark);
    // Another second, well past the 0.5 s post-delay, which does not end an in-game fade-out as it
    // does an ordinary one.
    runtime.RunFrames(60);
    EXPECT_TRUE(ui->isInGameFading());  // the in-game dimming stays until the fade-in
    ui->InGameFadeIn([&] { clear = true; });
    // Unlike the ordinary fade-in, this one makes no progress while paused.
    runtime.SetTimeScale(0.0f);
    runtime.RunFrames(60);
    EXPECT_TRUE(ui->isInGameFading());
    runtime.SetTimeScale(1.0f);
    runtime.RunFrames(18);  // 0.3 s: 15 fixed steps
    EXPECT_TRUE(clear);
    EXPECT_FALSE(ui->isInGameFading());
}

class UIToastTest : public UIScene {};

TEST_F(UIToastTest, ANewToastReplacesTheOneOnScreen) {
    ui->ShowToast("first", ToastType::INFO);
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{13}));
    EXPECT_EQ(ui->toastFrameImage->color, COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
    // One second in, the first toast is still up, so the next call has to replace it and restart
    // its timing.
    runtime.RunFrames(60);
    EXPECT_TRUE(ui->toastObj->activeSelf());

    ui->ShowToast("second", ToastType::ERROR);
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{15}));
    EXPECT_EQ(ui->toastText->text, "second");
    EXPECT_EQ(ui->toastFrameImage->color, COLOR_PRESET::KELVARAN_COLOR_FIRE[0]);
    // The second toast gets its full time: two short flickers, 1.5 s, then 50 fading steps.
    runtime.SetTimeScale(0.0f);
    // 4 frames for the flickers and 90 for the 1.5 s at full alpha; the fade starts after these.
    runtime.RunFrames(4 + 90);
    EXPECT_TRUE(ui->toastObj->activeSelf());
    EXPECT_FLOAT_EQ(ui->toastGroup->alpha, 1.0f);
    // 15 frames are 0.25 s, or 25 of the 50 fading steps, which leaves half the alpha. The toast
    // goes at the 30th fading frame, so it must still be active after 29.
    runtime.RunFrames(15);
    EXPECT_NEAR(ui->toastGroup->alpha, 0.5f, 1e-4f);
    runtime.RunFrames(14);
    EXPECT_TRUE(ui->toastObj->activeSelf());
    runtime.RunFrame();  // faded out 0.5 s after its 1.5 s on screen
    EXPECT_FALSE(ui->toastObj->activeSelf());
}

TEST_F(UIToastTest, TappingTheToastClosesItEarly) {
    ui->ShowToast("hello", ToastType::INFO);
    runtime.RunFrames(10);
    ASSERT_TRUE(Engine::UIDriver::Tap(*ui->toastObj)) << Engine::UIDriver::LastRefusal();
    runtime.RunFrame();
    // Left alone, a toast lasts about 124 frames; this one is gone roughly halfway through that,
    // so the tap must have closed it.
    runtime.RunFrames(50);
    EXPECT_FALSE(ui->toastObj->activeSelf());
}

TEST(ToastPlacementTest, TheToastKeepsClearOfThePanelOnTopAndOfTheFinger) {
    constexpr Engine::Vector2 kScreen{1080, 1920};
    constexpr Engine::Vector2 kToast{900, 140};
    // Lies in the strip below the panels but outside the toast's own area there, so it does not
    // rule that strip out.
    constexpr Engine::Vector2 kAway{10, 10};
    struct Case {
        const char* what;
        std::optional<Engine::Rect> panel;
        Engine::Vector2 touch;
        float centre;
    };
    // Y grows upwards, and a strip must be at least the toast's 140 high. In the second case the
    // panel ends at 410 + 1100 = 1510, so the strip above it is centred at (1510 + 1920) / 2 =
    // 1715. In the fifth the strip above is just 20 high, so the toast goes to the middle of the
    // 400 below. With no usable strip it returns to 1344, which is 0.7 of the height.
    const Case cases[] = {
        {"the battle screen: the usual place", std::nullopt, kAway, 1344},
        {"a panel in the middle: the room above it", Engine::Rect{90, 410, 900, 1100}, kAway, 1715},
        {"a tall panel: the narrow room above it still holds the toast", Engine::Rect{30, 192, 1020, 1536}, kAway, 1824},
        {"the finger above the panel: the room below it", Engine::Rect{90, 410, 900, 1100}, {540, 1715}, 205},
        {"room below the panel only", Engine::Rect{90, 400, 900, 1500}, kAway, 200},
        {"a panel filling the screen: the usual place", Engine::Rect{40, 60, 1000, 1800}, kAway, 1344},
        {"the finger above the panel and no room below it: the usual place", Engine::Rect{90, 100, 900, 1500}, {540, 1760}, 1344},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(ToastPlacement::CentreY(kScreen, kToast, c.panel, c.touch), c.centre);
    }
}

TEST_F(UIToastTest, AToastOverAPopupLiesClearOfItsPanel) {
    info->ShowInfoPopup("title", "what the popup says", Engine::TextAlignment::Center);
    runtime.RunFrames(30);  // the popup has opened
    ui->ShowToast("about the popup", ToastType::INFO);
    runtime.RunFrames(5);
    ASSERT_TRUE(ui->toastObj->activeSelf());
    const Engine::Rect toast = Engine::RectTransform::Of(*ui->toastObj).WorldRect();
    const Engine::Rect panel = info->contentPanel()->WorldRect();
    // Either wholly above the panel or wholly below it; touching edges count as clear.
    EXPECT_TRUE(toast.y >= panel.y + panel.height || toast.y + toast.height <= panel.y)
        << "toast " << toast.y << ".." << toast.y + toast.height << ", panel " << panel.y << ".." << panel.y + panel.height;
}

TEST_F(UIToastTest, LoadingOverlayKeepsItsColourAndTakesTheAlpha) {
    // Shown with alpha 0: the overlay can't be seen, yet it must still stop taps.
    ui->IsLoading(true, 0.0f);
    EXPECT_TRUE(ui->isLoadingShown());
    EXPECT_FLOAT_EQ(ui->loadingBackgroundImage->color.a, 0.0f);
    EXPECT_FLOAT_EQ(ui->loadingBackgroundImage->color.r, 0.0f);
    // The overlay blocks every tap beneath it.
    info->ShowInfoPopup("", "under the overlay", Engine::TextAlignment::Center);
    runtime.RunFrames(20);  // the popup fades in
    EXPECT_FALSE(Engine::UIDriver::IsTappable(Engine::UIDriver::Require(*popupCanvas, "InfoPopup/PopupObj/Panel/CloseButton")));
    // Hiding must also give the taps back, so the same close button is asked about again.
    ui->IsLoading(false, 0.75f);
    EXPECT_FALSE(ui->isLoadingShown());
    EXPECT_EQ(Engine::UIDriver::WhyNotTappable(Engine::UIDriver::Require(*popupCanvas, "InfoPopup/PopupObj/Panel/CloseButton")), "");
}

}  // namespace
}  // namespace UITest
