/*
 * Declares the slider popup's controls, current type and service links. Build fills the handles,
 * OpenPopup with a type selects the job, and the click and change handlers then act on that type.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/KelvaranPopup.h"
#include "game/ui/SliderPopupServices.h"
#include "game/ui/SliderPopupType.h"

namespace Kelvaran::Core {

// A whole-number slider with arrows, for the boss retry percentage, the soul powder exchange and
// the stage change.
class SliderPopup : public KelvaranPopup {
public:
    using KelvaranPopup::OpenPopup;

    Engine::Handle<Engine::Text> titleText, currentValueText, minValueText, maxValueText;
    Engine::Handle<Engine::Slider> slider;
    Engine::Handle<Engine::Button> confirmButton, leftArrowButton, rightArrowButton;
    SliderPopupType sliderPopupType = SliderPopupType::BossRetryGauge;
    // Has to be filled before the popup opens, because the range and start value are read from it
    // at that moment.
    SliderPopupServices services;

    // This overload would hide the inherited OpenPopup without arguments, which is why the
    // using-declaration above is needed.
    virtual void OpenPopup(SliderPopupType type);
    virtual void OnSliderValueChanged();
    virtual void OnClickConfirmButton();
    virtual void OnClickLeftArrowButton();
    virtual void OnClickRightArrowButton();
    virtual void SetSliderPopup();
    void PlayCloseSound() override;

    static SliderPopup& Build(Engine::Transform& parent);

private:
    int SliderValue() const;
};

}  // namespace Kelvaran::Core
