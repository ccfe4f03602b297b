#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponIcon.h"
#include "game/holdings/SynergyIcon.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class SoulWeaponInventoryPopup;

// One cell of the inventory grid: a weapon with its rarity, level, class (and at tier 6 element)
// and new-weapon dot; in the weapon-picking mode a pick layer, in the disassemble mode a layer that
// selects the weapon.
class SoulWeaponInventorySlot : public Engine::Component {
public:
    Engine::Handle<SoulWeaponIcon> soulWeaponIcon;
    Engine::Handle<KelvaranNotification> notification;
    Engine::Handle<Engine::Text> rarityText;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<SynergyIcon> synergyIconElem;
    Engine::Handle<SynergyIcon> synergyIconClass;
    int32_t mappedIdx = -1;        // the weapon's index in the manager's inventory; -1 when empty
    int32_t inventoryViewIdx = 0;  // the cell's position in the grid
    Engine::Handle<Engine::GameObject> equipAddObj;
    Engine::Handle<Engine::GameObject> equipAddButton;
    Engine::Handle<Engine::GameObject> disassembleModeObj;
    Engine::Handle<Engine::GameObject> disassembleSelectedObj;
    SoulWeaponInventoryPopup* inventoryPopup = nullptr;

    static SoulWeaponInventorySlot& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                          Engine::Vector2 size, SoulWeaponInventoryPopup& popup);

    virtual void SetInventoryViewIdx(int32_t idx) { inventoryViewIdx = idx; }
    virtual void EnterInventoryEquipAddMode(bool selectable);
    virtual void ExitInventoryEquipAddMode();
    virtual void OnClickInventoryEquipAddButton();
    virtual void EnterDisassembleMode();
    virtual void ExitDisassembleMode();
    virtual void OnClickDisassembleModeObj();
    virtual void SetDisassembleSelected(bool value);
    virtual void EnableNotification(bool value);
    virtual void SetSlot(const SoulWeapon& soulWeapon, int32_t mappingIdx);
    virtual void ClearSlot();
    virtual void OnClickInventorySlot();
    virtual void UpdateUI();

    bool isDisassembleSelected() const;
    bool IsFilled() const { return mappedIdx >= 0; }
    // The weapon the cell shows (an empty one for an empty cell).
    const SoulWeapon& shownSoulWeapon() const;
};

}  // namespace Kelvaran::Core
