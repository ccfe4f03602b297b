#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponIcon.h"

namespace Kelvaran::Core {

class SoulWeaponDetailPopup;
class SoulWeaponInventoryPopup;

// The scene's inventory and detail popups, shared by every view slot; set by the scene's gear wiring.
struct SoulWeaponViewSlotLinks {
    Engine::Handle<SoulWeaponInventoryPopup> inventoryPopup;
    Engine::Handle<SoulWeaponDetailPopup> detailPopup;

    template <class F>
    void VisitLinks(F&& f) const {
        f("inventoryPopup", inventoryPopup);
        f("detailPopup", detailPopup);
    }
};

// The small weapon slot beside a party hero on the property and hero screens: the hero's weapon,
// or an add button that leads to the inventory.
class SoulWeaponViewSlot : public Engine::Component {
public:
    Engine::Handle<SoulWeaponIcon> soulWeaponIcon;
    Engine::Handle<Engine::GameObject> addButtonObj;
    int32_t slotPos = 0;  // the hero index

    static inline SoulWeaponViewSlotLinks links;

    static SoulWeaponViewSlot& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                     Engine::Vector2 size);

    virtual void SetSlotPos(int32_t pos) { slotPos = pos; }
    // Shows the weapon; an empty one clears the slot.
    virtual void SetSlot(const SoulWeapon& soulWeapon);
    virtual void ClearSlot();
    virtual void OnClickAddButton();
    // The inventory (without its sound) and the detail of the hero's weapon.
    virtual void OnClickEquippedSlot();
};

}  // namespace Kelvaran::Core
