#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponIcon.h"
#include "game/holdings/SynergyIcon.h"

namespace Kelvaran::Core {

class SoulWeaponInventoryPopup;

// The weapon slot of one hero, in the inventory's party area and in each all-heroes row: the
// weapon, or in the equip modes a button that puts the chosen weapon here or picks one from the
// inventory for this hero.
class SoulWeaponEquipSlot : public Engine::Component {
public:
    static constexpr const char* kAddIcon = "icon_add_24x24";
    static constexpr const char* kReplaceIcon = "icon_refresh_24x24";
    static constexpr int kEquipSound = 0;

    Engine::Handle<SoulWeaponIcon> soulWeaponIcon;
    Engine::Handle<Engine::GameObject> addButtonObj;  // equip here
    Engine::Handle<Engine::GameObject> dimmingObj;
    Engine::Handle<Engine::Image> addIconImage;
    Engine::Handle<Engine::Text> rarityText;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<SynergyIcon> synergyIconElem;
    Engine::Handle<SynergyIcon> synergyIconClass;
    Engine::Handle<Engine::GameObject> inventoryAddButton;  // add from the inventory
    bool isInventoryAddButtonOn = false;
    bool isNotificationShown = false;
    int32_t slotPos = 0;  // the hero index
    int32_t heroElemInt = 0;
    int32_t heroClassInt = 0;

    // The inventory screen the slot sits on; its detail popup holds the weapon to equip here.
    SoulWeaponInventoryPopup* inventoryPopup = nullptr;

    static SoulWeaponEquipSlot& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                      Engine::Vector2 size, Engine::Vector2 offset = {});

    void SetSlotPos(int32_t pos) { slotPos = pos; }
    void SetHeroSynergy(int32_t heroElem, int32_t heroClass) {
        heroElemInt = heroElem;
        heroClassInt = heroClass;
    }
    // Shows the weapon; an empty one clears the slot.
    virtual void SetSlot(const SoulWeapon& soulWeapon);
    virtual void ClearSlot();
    virtual void EnterEquipMode(bool value);
    virtual void ExitEquipMode();
    virtual void EnableAddButton(bool value);
    // Puts the weapon of the open detail here.
    virtual void OnClickAddButton();
    // Picks a weapon from the inventory for this hero ("NO_SOUL_WEAPON_TO_EQUIP" when none fits).
    virtual void OnClickInventoryAddButton();
    virtual void OnClickEquippedSlot();
    virtual void UpdateUI();
    // Shown (and on, with its dot, when an inventory weapon fits) only for a known hero.
    void EnableInventoryAddButton(bool value);

    bool IsFilled() const;
    bool isInventoryAddButtonShown() const;
};

}  // namespace Kelvaran::Core
