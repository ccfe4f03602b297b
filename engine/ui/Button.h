#pragma once

#include "engine/core/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A tap target. onClick fires when the pointer goes down and up on it; onPress, onHold
// (every frame while held, with the real seconds held) and onRelease follow the finger.
// onTapped follows every tap that lands on it, greyed out or not, after onClick: what waits on
// the player touching it (a tutorial's step) goes on even when the button cannot act now.
class Button : public Selectable {
public:
    UIEvent<> onClick;
    UIEvent<> onTapped;
    UIEvent<> onPress;
    UIEvent<float> onHold;
    UIEvent<> onRelease;

    bool isPressed() const { return pressed_; }
    // What a tap does, for code that acts as the player.
    void Click();

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void Update() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
    double pressedAt_ = 0.0;
};

}  // namespace Engine
