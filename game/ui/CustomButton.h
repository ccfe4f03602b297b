#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Kelvaran::Core {

// A press-and-hold button ("hold to upgrade"). A release before the threshold (real time) is a
// plain tap: OnPressed once. Held longer, OnPressed fires once every frame until the finger
// lifts, slides off or the button stops being interactable; OnPointerUp then fires once.
class CustomButton : public Engine::Component {
public:
    Engine::Handle<Engine::Image> targetGraphicImage;
    Engine::Color originalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Engine::Color disabledColor;
    float deepPressThreshold = 0.4f;
    bool interactable = true;

    std::function<void()> OnPressed;
    std::function<void()> OnPointerUp;

    CustomButton();

    bool isPressed() const { return isPressed_; }
    bool isDeepPressed() const { return isDeepPressed_; }
    Engine::Color pressedTint() const { return pressedTint_; }
    Engine::Color disabledTint() const { return disabledTint_; }

    virtual void SetInteractable(bool value);
    virtual void OnPointerDownAction();
    virtual void OnPointerUpAction();
    virtual void OnPointerExitAction();
    virtual void ResetButton();
    virtual void Initialization();
    virtual void StopPressingRoutine();
    virtual void StartPressingRoutine();
    virtual Engine::Routine PressingRoutine();

    // Binds the three pointer actions to the pointer events of the button's object.
    void OnCreate() override;

private:
    void Tint(Engine::Color color);
    void RestoreTint();
    void CallPressed();
    void CallPointerUp();

    bool isPressed_ = false;
    bool isDeepPressed_ = false;
    Engine::Color pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
    Engine::Color disabledTint_;
    Engine::RoutineId pressRoutine_ = 0;
};

}  // namespace Kelvaran::Core
