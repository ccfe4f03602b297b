#pragma once

#include "engine/core/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// An on/off switch; a tap flips it. onValueChanged fires on every change, by tap or by code.
class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    void OnPointerClick(const PointerEventData&) override;

private:
    bool isOn_ = false;
};

}  // namespace Engine
