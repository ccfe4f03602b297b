/*
 * Runs one slider popup for three jobs, chosen by the popup type. Opening stores the type and sets
 * the title, range and start value; each value change then refreshes the shown number and the
 * arrows, and confirm hands the rounded value to the service of that type. Holdings, stages and
 * the retry percentage come through the service links, each tested before use, so an empty link
 * gives a fallback or does nothing.
 */
#include "game/ui/SliderPopup.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/tools/KelvaranTools.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {
// An unset link answers with the fallback, since calling an empty std::function would throw.
template <class T>
T Ask(const std::function<T()>& f, T fallback) {
    return f ? f() : fallback;
}
void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->text = value;
}
}  // namespace

// Rounds to the nearest whole number, so that a float such as 41.9999 counts as 42 and not 41.
// Without a slider the value is 0.
int SliderPopup::SliderValue() const {
    Engine::Slider* s = slider.Get();
    return s ? static_cast<int>(std::lround(s->value())) : 0;
}

// The type must be stored before SetSliderPopup runs, which picks the title, range and start value
// from it.
void SliderPopup::OpenPopup(SliderPopupType type) {
    OpenPopup();
    sliderPopupType = type;
    SetSliderPopup();
}

void SliderPopup::SetSliderPopup() {
    Engine::Slider* s = slider.Get();
    if (!s) return;
    std::string titleKey;
    int minimum = 1, maximum = 1, initial = 1;
    std::string minText, maxText;
    switch (sliderPopupType) {
        case SliderPopupType::BossRetryGauge:
            titleKey = "TITLE_BOSS_RETRY_SLIDER";
            minimum = 10;
            maximum = 100;
            minText = "10%";
            maxText = "100%";
            initial = Ask<int>(services.targetBossRetryPercentage, 100);
            break;
        case SliderPopupType::ExchangeSoulPowder: {
            titleKey = "TITLE_EXCHANGE_SOUL_POWDER";
            int64_t powder = Ask<int64_t>(services.soulPowderHeld, 0);
            minimum = 1;
            // The range counts exchanges, not powder, and the division drops what does not pay for
            // a whole one: at a price of 10, say, 57 powder would give 5.
            maximum = static_cast<int>(powder / Kelvaran::CORE_CONFIG::SOUL_POWDER_FOR_ONE_SOUL_FIRE);
            minText = "1";
            maxText = std::to_string(maximum);
            initial = maximum;
            break;
        }
        case SliderPopupType::ChangeStage:
            titleKey = "STAGE";
            minimum = 1;
            maximum = Ask<int>(services.bestStage, 1);
            minText = "1";
            maxText = std::to_string(maximum);
            // The slider starts on the latest stage while its range runs up to the best one.
            initial = Ask<int>(services.latestStage, 1);
            break;
    }
    SetText(titleText, KelvaranTools::GetLocalizedString("General", titleKey));
    SetText(minValueText, minText);
    SetText(maxValueText, maxText);
    s->setWholeNumbers(true);
    s->setMinValue(static_cast<float>(minimum));
    s->setMaxValue(static_cast<float>(maximum));
    if (Engine::Button* confirm = confirmButton.Get()) confirm->interactable = true;
    // The value last: its change reports itself; an unchanged value is reported here.
    const float before = s->value();
    s->setValue(static_cast<float>(initial));
    // The number can stay the same while the type changes: 10 as a retry percentage is the
    // minimum, with the left arrow off, but 10 as a stage is plain text with the left arrow on. So
    // the text and arrows are refreshed even then.
    if (s->value() == before) OnSliderValueChanged();
}

// Reached from the slider's change event, whether an arrow or the setup caused it, and directly
// from SetSliderPopup when the value did not move.
void SliderPopup::OnSliderValueChanged() {
    Engine::Slider* s = slider.Get();
    if (!s) return;
    int value = SliderValue();
    if (sliderPopupType == SliderPopupType::BossRetryGauge)
        SetText(currentValueText, KelvaranTools::GetLocalizedString("General", "PERCENT_N", NumberFormat::Grouped(static_cast<int64_t>(value))));
    else
        SetText(currentValueText, std::to_string(value));
    // Each arrow goes off at its own end of the range. With best stage 1 the range is 1 to 1 and
    // both are off.
    if (Engine::Button* left = leftArrowButton.Get()) left->interactable = s->minValue() < s->value();
    if (Engine::Button* right = rightArrowButton.Get()) right->interactable = s->maxValue() > s->value();
}

// Only the slider is moved here; its change event brings the text and both arrows up to date.
void SliderPopup::OnClickLeftArrowButton() {
    if (Engine::Slider* s = slider.Get()) s->setValue(s->value() - 1.0f);
}

void SliderPopup::OnClickRightArrowButton() {
    if (Engine::Slider* s = slider.Get()) s->setValue(s->value() + 1.0f);
}

// A stage change closes the popup the usual way, and only once it is accepted. The other two types
// play the confirm sound and close without the close sound.
void SliderPopup::OnClickConfirmButton() {
    const int value = SliderValue();
    switch (sliderPopupType) {
        case SliderPopupType::ChangeStage:
            // A refused change leaves the popup open with its value.
            if (!services.goToNewStage || !services.goToNewStage(value)) return;
            ClosePopup();
            return;
        case SliderPopupType::ExchangeSoulPowder:
            if (services.exchangeSoulPowder) services.exchangeSoulPowder(value);
            // The sync follows the exchange, so that it works on the holdings as they are
            // afterwards.
            if (services.syncData) services.syncData();
            KelvaranAudioManager::Instance().PlayUiSound(CONFIRM_SOUND);
            ClosePopupWithNoSound();
            return;
        case SliderPopupType::BossRetryGauge:
            // Without a getter the fallback is the value itself, so the test fails and nothing is
            // set, announced or synced. An unchanged value, say 70 over a stored 70, skips the
            // same steps, and the popup still closes.
            if (value != Ask<int>(services.targetBossRetryPercentage, value)) {
                if (services.setTargetBossRetryPercentage) services.setTargetBossRetryPercentage(value, true);
                UIManager::Instance().ShowToast(
                    KelvaranTools::GetLocalizedString("General", "TARGET_BOSS_RETRY_PERCENTAGE_CHANGED"), ToastType::INFO);
                if (services.syncData) services.syncData();
            }
            KelvaranAudioManager::Instance().PlayUiSound(CONFIRM_SOUND);
            ClosePopupWithNoSound();
            return;
    }
}

void SliderPopup::PlayCloseSound() { KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND); }

// Creates the popup under the parent, fills its handles and wires its controls. The callbacks hold
// a reference to the popup component, so it has to live as long as they can be called. The title
// and number texts start empty and get their content in SetSliderPopup.
SliderPopup& SliderPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SliderPopup");
    SliderPopup& popup = host.AddComponent<SliderPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 600});
    popup.titleText = &UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.88f}, {800, 80}), "", 44);
    popup.currentValueText = &UIFactory::AddText(UIFactory::Box(panel, "CurrentValueText", {0.5f, 0.68f}, {400, 70}), "", 40);
    Engine::Slider& s = UIFactory::MakeSlider(panel, "Slider", {0.5f, 0.5f}, {600, 60}, "SliderBar");
    // The event's own number is ignored: the handler reads the value back through the slider
    // handle, which is set on the next line.
    s.onValueChanged.AddListener([&popup](float) { popup.OnSliderValueChanged(); });
    popup.slider = &s;
    popup.minValueText = &UIFactory::AddText(UIFactory::Box(panel, "MinValueText", {0.15f, 0.38f}, {160, 50}), "", 30);
    popup.maxValueText = &UIFactory::AddText(UIFactory::Box(panel, "MaxValueText", {0.85f, 0.38f}, {160, 50}), "", 30);
    popup.leftArrowButton = &UIFactory::MakeButton(panel, "LeftArrowButton", {0.08f, 0.5f}, {70, 70}, {}, "",
                                                   [&popup] { popup.OnClickLeftArrowButton(); });
    popup.rightArrowButton = &UIFactory::MakeButton(panel, "RightArrowButton", {0.92f, 0.5f}, {70, 70}, {}, "",
                                                    [&popup] { popup.OnClickRightArrowButton(); });
    popup.confirmButton = &UIFactory::MakeButton(panel, "ConfirmButton", {0.5f, 0.14f}, {320, 100}, {}, "",
                                                 [&popup] { popup.OnClickConfirmButton(); });
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    return popup;
}

}  // namespace Kelvaran::Core
