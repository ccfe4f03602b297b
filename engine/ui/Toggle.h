#pragma once

#include "engine/core/Object.h"
#include "engine/core/UIEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class GameObject;

// An on/off switch; a tap flips it. onValueChanged fires on every change, by tap or by code.
class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;
    // What shows the choice (a tick): shown while on; none for a toggle that draws its state itself.
    Handle<GameObject> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnCreate() override;

    void OnPointerClick(const PointerEventData&) override;

private:
    void Show();
    bool isOn_ = false;
};

}  // namespace Engine
