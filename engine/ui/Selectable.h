#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

// Base of the widgets the player operates: they act only while interactable, which the
// canvas groups above can switch off too.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;

    bool IsInteractable() const;
    void OnCreate() override;
};

}  // namespace Engine
