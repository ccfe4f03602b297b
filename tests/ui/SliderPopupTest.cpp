/*
 * Opens the slider popup for boss retry, stage change and soul powder exchange, and checks its
 * starting value, its range and what a confirm does. The popup reaches the game through service
 * callbacks that read and write the fixture's fields, so a test sets a field to change what the
 * popup sees and reads it back to learn what was done. Opening comes first in each test, because
 * it picks the mode and loads that mode's values.
 */
#include "UITestScene.h"

namespace UITest {
namespace {

class SliderPopupTest : public UIScene {
protected:
    void SetUp() override {
        slider->services.targetBossRetryPercentage = [this] { return retry; };
        slider->services.setTargetBossRetryPercentage = [this](int v, bool) { retry = v; };
        // Records the request before judging it, so a refused stage shows up in the list too.
        slider->services.goToNewStage = [this](int stage) {
            stages.push_back(stage);
            return stage <= best;
        };
        slider->services.bestStage = [this] { return best; };
        slider->services.latestStage = [] { return 7; };
        slider->services.soulPowderHeld = [this] { return powder; };
        slider->services.exchangeSoulPowder = [this](int n) { exchanged = n; };
        slider->services.syncData = [this] { ++saves; };
        Engine::Localization::SetLocales({"en"});
        Engine::Localization::SelectLocale("en");
        Engine::Localization::SetEntry("Localization", "PERCENT_N", "en", "{0}%");
    }
    // The locale tables are reached through static calls, so clearing them keeps the PERCENT_N
    // entry from reaching the next test.
    void TearDown() override { Engine::Localization::Clear(); }
    float Value() const { return slider->slider->value(); }

    int retry = 40, best = 12, exchanged = 0, saves = 0;
    // 14999 in all, one short of a fifth lot of 3000, so the exchange has to round down to 4.
    int64_t powder = 3000 * 4 + 2999;
    std::vector<int> stages;
};

TEST_F(SliderPopupTest, BossRetryConfirmedAtTheSameValueOnlyCloses) {
    slider->OpenPopup(SliderPopupType::BossRetryGauge);
    EXPECT_FLOAT_EQ(Value(), 40.0f);
    EXPECT_EQ(slider->currentValueText->text, "40%");
    EXPECT_EQ(slider->minValueText->text, "10%");
    EXPECT_EQ(slider->maxValueText->text, "100%");
    // Drops the sounds made by opening, so the later check sees just those of the confirm.
    TakeUiSounds();
    slider->OnClickConfirmButton();
    EXPECT_FALSE(slider->isOpen());
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(ui->toastObj->activeSelf());
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{19}));

    // One arrow step takes 40 to 41, which differs from the stored value, so this confirm writes
    // it, saves once and shows a toast.
    slider->OpenPopup(SliderPopupType::BossRetryGauge);
    slider->OnClickRightArrowButton();
    slider->OnClickConfirmButton();
    EXPECT_EQ(retry, 41);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(ui->toastObj->activeSelf());
}

TEST_F(SliderPopupTest, ArrowsStepWithinTheRangeAndDisableAtItsEnds) {
    retry = 11;
    slider->OpenPopup(SliderPopupType::BossRetryGauge);
    EXPECT_TRUE(slider->leftArrowButton->interactable);
    slider->OnClickLeftArrowButton();
    EXPECT_FLOAT_EQ(Value(), 10.0f);
    EXPECT_FALSE(slider->leftArrowButton->interactable);
    slider->OnClickLeftArrowButton();  // clamped: no change
    EXPECT_FLOAT_EQ(Value(), 10.0f);
    EXPECT_TRUE(slider->rightArrowButton->interactable);
    EXPECT_EQ(slider->currentValueText->text, "10%");
}

TEST_F(SliderPopupTest, StageChangeStaysOpenWhenRefused) {
    slider->OpenPopup(SliderPopupType::ChangeStage);
    EXPECT_FLOAT_EQ(Value(), 7.0f);
    EXPECT_EQ(slider->currentValueText->text, "7");
    EXPECT_EQ(slider->maxValueText->text, "12");
    best = 5;  // the battle refuses (a stage above the best, a fade, an ended battle)
    slider->OnClickConfirmButton();
    // Stage 7 is now above 5, so the callback returned false and the popup keeps its value for
    // another try.
    EXPECT_TRUE(slider->isOpen());
    EXPECT_FLOAT_EQ(Value(), 7.0f);
    best = 12;
    TakeUiSounds();
    slider->OnClickConfirmButton();
    EXPECT_FALSE(slider->isOpen());
    // The first 7 is the refused request, the second the accepted one.
    EXPECT_EQ(stages, (std::vector<int>{7, 7}));
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{18}));
}

TEST_F(SliderPopupTest, SoulPowderExchangeStartsAtTheMostThatCanBeMade) {
    slider->OpenPopup(SliderPopupType::ExchangeSoulPowder);
    EXPECT_FLOAT_EQ(Value(), 4.0f);
    EXPECT_EQ(slider->maxValueText->text, "4");
    EXPECT_FALSE(slider->rightArrowButton->interactable);
    slider->OnClickLeftArrowButton();
    slider->OnClickConfirmButton();
    EXPECT_EQ(exchanged, 3);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(slider->isOpen());
}

TEST_F(SliderPopupTest, ThePlayerDragsTheSlider) {
    slider->OpenPopup(SliderPopupType::ChangeStage);
    runtime.RunFrames(20);  // the pop-in has settled
    Engine::GameObject& bar = Engine::UIDriver::Require(*popupCanvas, "SliderPopup/PopupObj/Panel/Slider");
    Engine::Rect r = Engine::RectTransform::Of(bar).WorldRect();
    // The right edge of the bar stands for the maximum, here 12; the popup started at 7, so the
    // change comes from the tap.
    Engine::UIDriver::TapAt({r.x + r.width, r.center().y});
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(Value(), 12.0f);
    EXPECT_EQ(slider->currentValueText->text, "12");
}

}  // namespace
}  // namespace UITest
