#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/common/SynergyAttribute.h"
#include "game/gear/SoulWeaponEquipSlot.h"
#include "game/holdings/SynergyIcon.h"

namespace Kelvaran::Core {

class SoulWeaponInventoryPopup;

// One hero row of the inventory's all-heroes view: the hero's picture, element and class, and its
// weapon slot; dimmed in equip mode when the hero cannot wear the chosen weapon.
class SoulWeaponHeroIndex : public Engine::Component {
public:
    Engine::Handle<SoulWeaponEquipSlot> soulWeaponEquipSlot;
    Engine::Handle<SynergyIcon> elementalIcon;
    Engine::Handle<SynergyIcon> classIcon;
    Engine::Handle<Engine::GameObject> addDimmingObj;
    // The hero's picture and the tile of its tier behind it.
    Engine::Handle<Engine::Image> profileImage;
    Engine::Handle<Engine::Image> backgroundImage;
    std::string profileIconName;
    Engine::Color profileColor{1, 1, 1, 1};
    Engine::Color backgroundColor{1, 1, 1, 1};
    int32_t characterNameType = 0;
    SynergyAttribute elementalAttribute = SynergyAttribute::All;
    SynergyAttribute classAttribute = SynergyAttribute::All;
    SoulWeaponInventoryPopup* inventoryPopup = nullptr;  // the screen the row sits on

    static SoulWeaponHeroIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                      Engine::Vector2 size);

    // The hero's picture, element and class (from the inventory's hero link) and its slot's hero.
    virtual void SetIndex(int32_t heroIdx);
    // Owned heroes in their tier's colour, others grey.
    virtual void SetBackgroundColor(int32_t heroIdx);
    // The hero's item information.
    virtual void OnClickProfileIcon();
    virtual void EnableAddButton(bool value);
    virtual void EnterEquipMode(bool value) { EnableAddButton(value); }
    virtual void ExitEquipMode();
};

}  // namespace Kelvaran::Core
