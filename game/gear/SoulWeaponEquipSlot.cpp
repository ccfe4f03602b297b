/*
 * Shows the weapon of one hero and offers the ways to change it. The weapon held by soulWeaponIcon
 * is the slot's record of what it contains; SetSlot, ClearSlot and UpdateUI draw from it or change
 * it. Equipping works from two sides: the add button puts the detail popup's weapon on this hero,
 * while the inventory add button starts from the hero and asks the inventory for a fitting weapon.
 * Clicks go through inventoryPopup and slotPos, which Build leaves at their defaults, so the owner
 * has to set them.
 */
#include "game/gear/SoulWeaponEquipSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

using GearUi::SetShown;

// The icon button and both add buttons cover the same full-size area. The add buttons and the
// dimming start hidden, which leaves the icon button as the one active at first. The callbacks
// hold the slot by reference.
SoulWeaponEquipSlot& SoulWeaponEquipSlot::Build(Engine::Transform& parent, const std::string& name,
                                                Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size, offset);
    SoulWeaponEquipSlot& slot = root.AddComponent<SoulWeaponEquipSlot>();
    Engine::Button& icon = UIFactory::MakeButton(root.transform(), "SoulWeaponIcon", {0.5f, 0.5f}, size, {}, "",
                                                 [&slot] { slot.OnClickEquippedSlot(); });
    slot.soulWeaponIcon = &icon.gameObject().AddComponent<SoulWeaponIcon>();
    auto text = [&](const char* textName, Engine::Vector2 at) {
        Engine::GameObject& obj = UIFactory::Box(root.transform(), textName, at, {size.x, 30});
        return Engine::Handle<Engine::Text>(&UIFactory::AddText(obj, "", 22));
    };
    slot.rarityText = text("RarityText", {0.5f, 0.9f});
    slot.levelText = text("LevelText", {0.5f, 0.1f});
    auto synergy = [&](const char* iconName, float x) {
        Engine::GameObject& obj = UIFactory::Box(root.transform(), iconName, {x, 0.75f}, {30, 30});
        UIFactory::AddImage(obj, "", Engine::Color{1, 1, 1, 1}, false);
        return Engine::Handle<SynergyIcon>(&obj.AddComponent<SynergyIcon>());
    };
    slot.synergyIconElem = synergy("SynergyIconElem", 0.15f);
    slot.synergyIconClass = synergy("SynergyIconClass", 0.85f);
    Engine::GameObject& dimming = UIFactory::Stretched(root.transform(), "Dimming");
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.5f}, false);
    dimming.SetActive(false);
    slot.dimmingObj = &dimming;
    Engine::Button& add = UIFactory::MakeButton(root.transform(), "AddButton", {0.5f, 0.5f}, size, {}, "",
                                                [&slot] { slot.OnClickAddButton(); });
    slot.addIconImage = &UIFactory::AddImage(UIFactory::Box(add.gameObject().transform(), "Icon", {0.5f, 0.5f}, {48, 48}),
                                             kAddIcon, Engine::Color{1, 1, 1, 1}, false);
    add.gameObject().SetActive(false);
    slot.addButtonObj = &add.gameObject();
    Engine::Button& fromInventory = IconButton::Build(root.transform(), "InventoryAddButton", {0.5f, 0.5f}, size,
                                                      {}, "Icon_Add", [&slot] { slot.OnClickInventoryAddButton(); });
    fromInventory.gameObject().SetActive(false);
    slot.inventoryAddButton = &fromInventory.gameObject();
    return slot;
}

// Differs from isInventoryAddButtonOn: the button can be visible while that flag is false, namely
// when no inventory weapon fits the hero.
bool SoulWeaponEquipSlot::isInventoryAddButtonShown() const {
    const Engine::GameObject* button = inventoryAddButton.Get();
    return button && button->activeSelf();
}

// Decided by the weapon in the icon and not by what is visible; a missing icon counts as empty.
bool SoulWeaponEquipSlot::IsFilled() const {
    const SoulWeaponIcon* icon = soulWeaponIcon.Get();
    return icon && !icon->soulWeapon.IsEmpty();
}

void SoulWeaponEquipSlot::SetSlot(const SoulWeapon& soulWeapon) {
    if (soulWeapon.IsEmpty()) {
        ClearSlot();
        return;
    }
    if (SynergyIcon* elem = synergyIconElem.Get()) {
        elem->SetSynergyIcon(static_cast<SynergyAttribute>(soulWeapon.GetElemAttributeInt()));
        // The element shows at the top tier only, while the class below shows at every tier.
        elem->gameObject().SetActive(soulWeapon.tier == CORE_CONFIG::SOUL_WEAPON_MAX_TIER);
    }
    if (SynergyIcon* cls = synergyIconClass.Get()) {
        cls->SetSynergyIcon(static_cast<SynergyAttribute>(soulWeapon.GetClassAttributeInt()));
        cls->gameObject().SetActive(true);
    }
    // A filled slot needs no offer to pick a weapon, so the button goes away and its two flags are
    // reset.
    EnableInventoryAddButton(false);
    if (SoulWeaponIcon* icon = soulWeaponIcon.Get()) {
        icon->gameObject().SetActive(true);
        icon->SetIcon(soulWeapon);
    }
    if (Engine::Text* text = rarityText.Get()) text->text = std::to_string(soulWeapon.rarity);
    // Must follow SetIcon, because the level is read from the icon's weapon.
    UpdateUI();
}

// Leaves the inventory add button as it is, so whoever empties a slot decides through
// EnableInventoryAddButton whether to offer it. Dimming and the equip button are hidden, which
// also takes the slot out of equip mode.
void SoulWeaponEquipSlot::ClearSlot() {
    if (SoulWeaponIcon* icon = soulWeaponIcon.Get()) {
        icon->ClearIcon();
        icon->gameObject().SetActive(false);
    }
    if (Engine::Text* text = levelText.Get()) text->text.clear();
    if (Engine::Text* text = rarityText.Get()) text->text.clear();
    if (SynergyIcon* elem = synergyIconElem.Get()) elem->gameObject().SetActive(false);
    if (SynergyIcon* cls = synergyIconClass.Get()) cls->gameObject().SetActive(false);
    SetShown(dimmingObj, false);
    SetShown(addButtonObj, false);
}

// Redraws the level alone, from the weapon already in the icon. This lets
// SoulWeaponDetailPopup::UpdateRelatedEquipSlots swap that weapon and then call this without a
// full SetSlot. Level 0, or a missing icon, gives an empty text.
void SoulWeaponEquipSlot::UpdateUI() {
    const SoulWeaponIcon* icon = soulWeaponIcon.Get();
    const int32_t level = icon ? icon->soulWeapon.level : 0;
    if (Engine::Text* text = levelText.Get()) {
        text->text = level == 0 ? std::string() : KelvaranTools::GetLocalizedString("General", "LEVEL_N", level);
    }
}

// Has three outcomes: hidden, shown but off, and shown with its notification. Only -1 means
// unknown, and one unknown value is enough to hide the button: element 2 with class -1 hides it,
// element 2 with class 0 shows it. Whether it is on then depends on the inventory having a fitting
// weapon; without an inventory screen it stays off.
void SoulWeaponEquipSlot::EnableInventoryAddButton(bool value) {
    const bool known = heroElemInt != -1 && heroClassInt != -1;
    if (!value || !known) {
        SetShown(inventoryAddButton, false);
        isInventoryAddButtonOn = false;
        isNotificationShown = false;
        return;
    }
    SetShown(inventoryAddButton, true);
    isInventoryAddButtonOn = inventoryPopup && inventoryPopup->HasAtLeastOneSoulWeapon(heroElemInt, heroClassInt);
    isNotificationShown = isInventoryAddButtonOn;
}

// The dimming comes on in either case; the value only decides whether the weapon can be put here.
void SoulWeaponEquipSlot::EnterEquipMode(bool value) {
    SetShown(dimmingObj, true);
    EnableAddButton(value);
}

void SoulWeaponEquipSlot::ExitEquipMode() {
    SetShown(dimmingObj, false);
    EnableAddButton(false);
}

void SoulWeaponEquipSlot::EnableAddButton(bool value) {
    // The picture is chosen at the time of the call, replace for a filled slot and add for an
    // empty one, so a slot filled later needs another call.
    if (Engine::Image* image = addIconImage.Get()) image->spriteName = IsFilled() ? kReplaceIcon : kAddIcon;
    SetShown(addButtonObj, value);
}

void SoulWeaponEquipSlot::OnClickAddButton() {
    SoulWeaponDetailPopup* detail = inventoryPopup ? inventoryPopup->services.detailPopup : nullptr;
    if (!detail) {
        KelvaranTools::LogError("Soul-weapon slot: no detail popup holds the weapon to equip");
        return;
    }
    // The detail popup supplies the inventory index and this slot the hero. The popup may already
    // be closed by now, but it keeps its mappedIdx.
    SoulWeaponManager::Instance().EquipSoulWeaponFromInventory(detail->mappedIdx, slotPos);
    GearUi::PlayUiSound(kEquipSound);
}

void SoulWeaponEquipSlot::OnClickInventoryAddButton() {
    if (!inventoryPopup) return;
    // True means the inventory has taken over the choice; false means nothing fits this hero, and
    // the player is told so.
    if (inventoryPopup->EnterInventoryEquipMode(slotPos, heroElemInt, heroClassInt)) return;
    if (inventoryPopup->services.showErrorToast) inventoryPopup->services.showErrorToast("NO_SOUL_WEAPON_TO_EQUIP");
}

void SoulWeaponEquipSlot::OnClickEquippedSlot() {
    SoulWeaponDetailPopup* detail = inventoryPopup ? inventoryPopup->services.detailPopup : nullptr;
    if (!IsFilled() || !detail) return;
    // Asks the manager instead of using the icon's copy, so the popup opens with the weapon as
    // stored, and not at all if the hero no longer has one. The -1 stands for no inventory cell,
    // and slotPos becomes the popup's mappedIdx.
    const SoulWeapon weapon = SoulWeaponManager::Instance().GetEquippedSoulWeapon(slotPos);
    if (!weapon.IsEmpty()) detail->OpenDetailPopup(weapon, true, slotPos, true, true, -1);
}

}  // namespace Kelvaran::Core
