/*
 * Switches one slot between two overlapping buttons: the weapon icon, which leads to the weapon's
 * detail, and the add button, which leads to the inventory. SetSlot and ClearSlot keep one of the
 * two active at a time. Clicks look the weapon up again by slotPos, so the owner has to set that
 * as well as the weapon shown.
 */
#include "game/gear/SoulWeaponViewSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

SoulWeaponViewSlot& SoulWeaponViewSlot::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                              Engine::Vector2 size) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size);
    SoulWeaponViewSlot& slot = root.AddComponent<SoulWeaponViewSlot>();
    Engine::Button& icon = UIFactory::MakeButton(root.transform(), "SoulWeaponIcon", {0.5f, 0.5f}, size, {}, "",
                                                 [&slot] { slot.OnClickEquippedSlot(); });
    // The icon component sits on the button's own object, so deactivating it removes the picture
    // and the click together.
    slot.soulWeaponIcon = &icon.gameObject().AddComponent<SoulWeaponIcon>();
    // A new slot starts as an empty one, with the add button showing.
    icon.gameObject().SetActive(false);
    Engine::Button& add = IconButton::Build(root.transform(), "AddButton", {0.5f, 0.5f}, size, {}, "Icon_Add",
                                                [&slot] { slot.OnClickAddButton(); });
    slot.addButtonObj = &add.gameObject();
    return slot;
}

void SoulWeaponViewSlot::SetSlot(const SoulWeapon& soulWeapon) {
    if (soulWeapon.IsEmpty()) {
        ClearSlot();
        return;
    }
    if (Engine::GameObject* add = addButtonObj.Get()) add->SetActive(false);
    if (SoulWeaponIcon* icon = soulWeaponIcon.Get()) {
        icon->gameObject().SetActive(true);
        icon->SetIcon(soulWeapon);
    }
}

void SoulWeaponViewSlot::ClearSlot() {
    if (Engine::GameObject* add = addButtonObj.Get()) add->SetActive(true);
    if (SoulWeaponIcon* icon = soulWeaponIcon.Get()) {
        icon->ClearIcon();
        icon->gameObject().SetActive(false);
    }
}

void SoulWeaponViewSlot::OnClickAddButton() {
    if (SoulWeaponInventoryPopup* inventory = links.inventoryPopup.Get()) inventory->OpenPopup();
}

void SoulWeaponViewSlot::OnClickEquippedSlot() {
    // SetSlot keeps no weapon, so the manager is asked at the click; the local copy then serves
    // the detail popup after the inventory has opened.
    const SoulWeapon weapon = SoulWeaponManager::Instance().GetEquippedSoulWeapon(slotPos);
    if (weapon.IsEmpty()) return;
    // The inventory opens before the detail, and without its sound.
    if (SoulWeaponInventoryPopup* inventory = links.inventoryPopup.Get()) inventory->OpenPopupWithNoSound();
    if (SoulWeaponDetailPopup* detail = links.detailPopup.Get()) detail->OpenDetailPopup(weapon, true, slotPos, true, true, -1);
}

}  // namespace Kelvaran::Core
