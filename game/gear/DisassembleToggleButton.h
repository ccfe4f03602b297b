#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kelvaran::Core {

class SoulWeaponInventoryPopup;

// A select-all toggle of the disassemble mode: one tier (1 to 6), or every tier (0). Dark while
// every weapon of its tier is selected, light otherwise; disabled for a tier the inventory lacks.
class DisassembleToggleButton : public Engine::Component {
public:
    int32_t tier = 0;
    Engine::Handle<Engine::Image> buttonImage;
    Engine::Handle<Engine::Button> button;
    bool isAllSelected = false;
    SoulWeaponInventoryPopup* inventoryPopup = nullptr;

    static DisassembleToggleButton& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                          Engine::Vector2 size, SoulWeaponInventoryPopup& popup, Engine::Vector2 offset);

    virtual void SetTier(int32_t value) { tier = value; }
    virtual void SetButtonDisabled();
    virtual void SetButtonEnabled();
    virtual void SetButtonAllSelected();
    virtual void SetButtonAtLeastOneNonSelected();
    virtual void OnClickDisassembleToggle();
};

}  // namespace Kelvaran::Core
