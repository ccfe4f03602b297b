/*
 * Builds and runs one cell of the soul weapon grid: SetSlot and ClearSlot fill and empty it, and
 * clicks go on to the owning popup or the detail popup. The cell carries two overlays, one for
 * picking a weapon for a hero and one for marking weapons to disassemble, and their Enter methods
 * show them on filled cells only. mappedIdx ties the cell to a stored weapon and is what clicks
 * hand on, while inventoryViewIdx is passed along only when the detail popup opens.
 */
#include "game/gear/SoulWeaponInventorySlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/SynergyAttribute.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

// Creates the whole object tree once, with the weapon button and both mode overlays hidden. The
// click handlers capture the component itself, which sits on the root above the buttons, so they
// stay valid after this function returns.
SoulWeaponInventorySlot& SoulWeaponInventorySlot::Build(Engine::Transform& parent, const std::string& name,
                                                        Engine::Vector2 anchor, Engine::Vector2 size,
                                                        SoulWeaponInventoryPopup& popup) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size);
    UIFactory::AddImage(root, "soul_weapon_cell", Engine::Color{1, 1, 1, 1}, false);
    SoulWeaponInventorySlot& cell = root.AddComponent<SoulWeaponInventorySlot>();
    cell.inventoryPopup = &popup;
    // The rarity has the strip along the top edge to itself, the level the strip along the bottom,
    // the weapon the square between them, the kind's element and class icons at its lower corners.
    constexpr float kStrip = 18.0f;
    // The square is sized from the height alone: a cell 120 high leaves 120 - 2 * 18 = 84 per
    // side.
    const Engine::Vector2 iconSize{size.y - 2 * kStrip, size.y - 2 * kStrip};
    // The icon component sits on the button's own object, so hiding the icon of an empty cell
    // takes its click target away too.
    Engine::Button& icon = UIFactory::MakeButton(root.transform(), "SoulWeaponIcon", {0.5f, 0.5f}, iconSize, {}, "",
                                                 [&cell] { cell.OnClickInventorySlot(); });
    cell.soulWeaponIcon = &icon.gameObject().AddComponent<SoulWeaponIcon>();
    // An empty cell shows its frame alone until a weapon fills it.
    icon.gameObject().SetActive(false);
    cell.rarityText = &UIFactory::AddText(UIFactory::Box(root.transform(), "RarityText", {0.5f, 1.0f}, {size.x, kStrip}), "", 18);
    cell.levelText = &UIFactory::AddText(UIFactory::Box(root.transform(), "LevelText", {0.5f, 0.0f}, {size.x, kStrip}), "", 18);
    // side is the horizontal anchor, 0 for left and 1 for right; the kStrip offset lifts the icon
    // clear of the level text.
    auto synergy = [&](const char* iconName, float side) {
        Engine::GameObject& obj = UIFactory::Box(root.transform(), iconName, {side, 0.0f}, {22, 22}, {0, kStrip});
        UIFactory::AddImage(obj, "", Engine::Color{1, 1, 1, 1}, false);
        return Engine::Handle<SynergyIcon>(&obj.AddComponent<SynergyIcon>());
    };
    cell.synergyIconElem = synergy("SynergyIconElem", 0.0f);
    cell.synergyIconClass = synergy("SynergyIconClass", 1.0f);
    cell.notification = &KelvaranNotification::Build(root.transform(), "Notification", 24.0f);
    Engine::RectTransform::Of(cell.notification->gameObject()).anchoredPosition = {};  // in the very corner, clear of the rarity

    Engine::GameObject& pick = UIFactory::Stretched(root.transform(), "EquipAddObj");
    UIFactory::AddImage(pick, "Dimming", Engine::Color{0, 0, 0, 0.5f});
    Engine::Button& pickButton = UIFactory::MakeButton(pick.transform(), "EquipAddButton", {0.5f, 0.5f}, size, {}, "",
                                                       [&cell] { cell.OnClickInventoryEquipAddButton(); });
    cell.equipAddButton = &pickButton.gameObject();
    cell.equipAddObj = &pick;
    pick.SetActive(false);

    Engine::Button& disassemble = UIFactory::MakeButton(root.transform(), "DisassembleModeObj", {0.5f, 0.5f}, size, {}, "",
                                                        [&cell] { cell.OnClickDisassembleModeObj(); });
    if (Engine::Image* image = disassemble.gameObject().GetComponent<Engine::Image>()) image->color = Engine::Color{0, 0, 0, 0.3f};
    Engine::GameObject& selected = UIFactory::Box(disassemble.transform(), "DisassembleSelectedObj", {0.5f, 0.5f}, {48, 48});
    UIFactory::AddImage(selected, "icon_check", Engine::Color{1, 1, 1, 1}, false);
    selected.SetActive(false);
    cell.disassembleSelectedObj = &selected;
    cell.disassembleModeObj = &disassemble.gameObject();
    disassemble.gameObject().SetActive(false);
    return cell;
}

// The check mark's own active flag is the only record of the selection. ExitDisassembleMode hides
// the layer around it without touching that flag, so the selection has to be cleared separately.
bool SoulWeaponInventorySlot::isDisassembleSelected() const {
    const Engine::GameObject* mark = disassembleSelectedObj.Get();
    return mark && mark->activeSelf();
}

// Falls back to a shared default weapon when the cell is empty or has no icon, so callers can read
// fields without a check. The result is a reference into the icon and shows another weapon once
// the cell is refilled.
const SoulWeapon& SoulWeaponInventorySlot::shownSoulWeapon() const {
    static const SoulWeapon kNone;
    const SoulWeaponIcon* icon = soulWeaponIcon.Get();
    return icon && IsFilled() ? icon->soulWeapon : kNone;
}

// A filled cell that is not selectable is still dimmed but gets no pick button; an empty cell
// shows neither.
void SoulWeaponInventorySlot::EnterInventoryEquipAddMode(bool selectable) {
    GearUi::SetShown(equipAddObj, IsFilled());
    GearUi::SetShown(equipAddButton, IsFilled() && selectable);
}

void SoulWeaponInventorySlot::ExitInventoryEquipAddMode() { GearUi::SetShown(equipAddObj, false); }

void SoulWeaponInventorySlot::OnClickInventoryEquipAddButton() {
    if (inventoryPopup) inventoryPopup->EquipPickedSoulWeapon(mappedIdx);
}

void SoulWeaponInventorySlot::EnterDisassembleMode() { GearUi::SetShown(disassembleModeObj, IsFilled()); }

void SoulWeaponInventorySlot::ExitDisassembleMode() { GearUi::SetShown(disassembleModeObj, false); }

void SoulWeaponInventorySlot::OnClickDisassembleModeObj() {
    // The mark flips before the popup recalculates, so the totals are worked out from the new
    // selection.
    SetDisassembleSelected(!isDisassembleSelected());
    if (inventoryPopup) inventoryPopup->ReCalculateDisassembleInfo();
    GearUi::PlayUiSound(2);
}

// Asking to select an empty cell hides the mark instead, so a bulk selection may pass over every
// cell.
void SoulWeaponInventorySlot::SetDisassembleSelected(bool value) { GearUi::SetShown(disassembleSelectedObj, value && IsFilled()); }

void SoulWeaponInventorySlot::EnableNotification(bool value) {
    if (KelvaranNotification* dot = notification.Get()) {
        if (value) {
            dot->Show(NotificationType::Normal);
        } else {
            dot->Hide();
        }
    }
}

// Also used to refill a cell in place: the disassemble mark and the mode overlays are left as they
// were.
void SoulWeaponInventorySlot::SetSlot(const SoulWeapon& soulWeapon, int32_t mappingIdx) {
    mappedIdx = mappingIdx;
    if (SoulWeaponIcon* icon = soulWeaponIcon.Get()) {
        icon->gameObject().SetActive(true);
        icon->SetIcon(soulWeapon);
    }
    EnableNotification(soulWeapon.isNew);
    GearUi::SetTextShown(rarityText, std::to_string(soulWeapon.rarity));
    if (SynergyIcon* cls = synergyIconClass.Get()) {
        cls->SetSynergyIcon(static_cast<SynergyAttribute>(soulWeapon.GetClassAttributeInt()));
        cls->gameObject().SetActive(true);
    }
    if (SynergyIcon* elem = synergyIconElem.Get()) {
        elem->SetSynergyIcon(static_cast<SynergyAttribute>(soulWeapon.GetElemAttributeInt()));
        // The class icon appears for every weapon, the element icon only at the highest tier.
        elem->gameObject().SetActive(soulWeapon.tier == CORE_CONFIG::SOUL_WEAPON_MAX_TIER);
    }
    // Has to follow SetIcon, because the level is read back from the weapon the icon holds.
    UpdateUI();
}

void SoulWeaponInventorySlot::ClearSlot() {
    // Only the icon and the index depend on the cell being filled; the resets below run every
    // time, so clearing an empty cell is harmless.
    if (IsFilled()) {
        if (SoulWeaponIcon* icon = soulWeaponIcon.Get()) {
            icon->ClearIcon();
            icon->gameObject().SetActive(false);
        }
        mappedIdx = -1;
    }
    EnableNotification(false);
    GearUi::SetTextShown(levelText, "");
    GearUi::SetTextShown(rarityText, "");
    if (SynergyIcon* cls = synergyIconClass.Get()) cls->gameObject().SetActive(false);
    if (SynergyIcon* elem = synergyIconElem.Get()) elem->gameObject().SetActive(false);
    SetDisassembleSelected(false);
}

void SoulWeaponInventorySlot::UpdateUI() {
    const int32_t level = shownSoulWeapon().level;
    // Level 0 leaves the strip blank; level 5 puts 5 into the LEVEL_N text.
    GearUi::SetTextShown(levelText, level == 0 ? std::string() : KelvaranTools::GetLocalizedString("General", "LEVEL_N", level));
}

void SoulWeaponInventorySlot::OnClickInventorySlot() {
    if (!IsFilled() || !inventoryPopup) return;
    SoulWeapon* stored = SoulWeaponManager::Instance().GetStoredSoulWeapon(false, mappedIdx);
    // When the lookup finds no weapon, the click ends here and the dot stays lit.
    if (!stored) return;
    if (SoulWeaponDetailPopup* detail = inventoryPopup->services.detailPopup) {
        detail->OpenDetailPopup(*stored, false, mappedIdx, true, true, inventoryViewIdx);
    }
    // Cleared after the detail popup opens, so the popup is handed the weapon with its new flag
    // still as it was. The stored weapon and the one in the icon are both updated; otherwise the
    // next SetSlot from storage would light the dot again.
    stored->SetIsNew(false);
    if (SoulWeaponIcon* icon = soulWeaponIcon.Get()) icon->soulWeapon.SetIsNew(false);
    EnableNotification(false);
}

}  // namespace Kelvaran::Core
