#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponIcon.h"

namespace Kelvaran::Core {

class SoulWeaponDetailPopup;
class SoulWeaponInventoryPopup;

// The small weapon slot beside a party hero on the property and hero screens: the hero's weapon,
// or an add button that leads to the inventory.
class SoulWeaponViewSlot : public Engine::Component {
public:
    Engine::Handle<SoulWeaponIcon> soulWeaponIcon;
    Engine::Handle<Engine::GameObject> addButtonObj;
    int32_t slotPos = 0;  // the hero index

    // The scene's inventory and detail popups, shared by every slot; set by the scene's owner.
    static inline Engine::Handle<SoulWeaponInventoryPopup> inventoryPopup;
    static inline Engine::Handle<SoulWeaponDetailPopup> detailPopup;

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
