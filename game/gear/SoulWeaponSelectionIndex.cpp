/*
 * Lays out and drives one offer row of the selection popup. Build creates the widgets and wires
 * each button to a row method, then SetIndex fills the row for a weapon and PlayAppearAnim replays
 * its entrance. The row settles nothing about the offer itself: select, confirm and disassemble
 * taps go to the owning popup together with selectionPos, while cancel only changes this row's
 * view. Whether the row is selected is held only in the active state of selectedObj.
 */
#include "game/gear/SoulWeaponSelectionIndex.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

// The click lambdas refer to the row, which sits on the root object above all these buttons. The
// row keeps a plain pointer to the popup, so the popup must still exist whenever a tap arrives.
SoulWeaponSelectionIndex& SoulWeaponSelectionIndex::Build(Engine::Transform& parent, const std::string& name,
                                                          Engine::Vector2 anchor, Engine::Vector2 size,
                                                          SoulWeaponSelectionPopup& popup) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size);
    SoulWeaponSelectionIndex& row = root.AddComponent<SoulWeaponSelectionIndex>();
    row.selectionPopup = &popup;
    // A tap anywhere on the offer selects it; the description's own buttons lie above.
    UIFactory::MakeButton(root.transform(), "SelectButton", {0.5f, 0.5f}, size, {}, "", [&row] { row.OnClickSelectionIndex(); });
    // The inherited description gets 80% of the height: a row 1080 high leaves it 864.
    row.BuildWidgets(root, {size.x, size.y * 0.8f});
    Engine::Transform& t = root.transform();
    row.canEquipTitleText = &UIFactory::AddText(UIFactory::Box(t, "CanEquipTitleText", {0.5f, 0.52f}, {size.x, 36}), "", 24);
    Engine::GameObject& hand = UIFactory::Box(t, "HandPointer", {0.5f, 0.3f}, {70, 70});
    UIFactory::AddImage(hand, "PointingHand", Engine::Color{1, 1, 1, 1}, false);
    row.handPointerObj = &hand;

    Engine::GameObject& selected = UIFactory::Box(t, "SelectedObj", {0.5f, 0.2f}, {size.x, 220});
    Engine::Button& confirm = UIFactory::MakeButton(selected.transform(), "ConfirmButton", {0.5f, 0.65f}, {size.x - 40, 100},
                                                    {}, "", [&row] { row.OnClickConfirmButton(); });
    popup.labels.AddButtonLabel(confirm, "SELECT");
    Engine::GameObject& icon = UIFactory::Box(confirm.transform(), "SoulWeaponIcon", {0.15f, 0.5f}, {70, 70});
    UIFactory::AddImage(icon, "", Engine::Color{1, 1, 1, 1}, false);
    row.chooseButtonSoulWeaponIcon = &icon.AddComponent<SoulWeaponIcon>();
    UIFactory::MakeButton(selected.transform(), "CancelButton", {0.5f, 0.15f}, {200, 70}, {}, "X",
                          [&row] { row.OnClickCancelSelection(); });
    // Hidden from the start, because isSelected reads this object's active state.
    selected.SetActive(false);
    row.selectedObj = &selected;

    Engine::Button& disassemble = UIFactory::MakeButton(t, "DisassembleButton", {0.5f, 0.03f}, {size.x - 40, 70}, {}, "",
                                                        [&row] { row.OnClickDisassemble(); });
    row.disassembleAmountText =
        &UIFactory::AddText(UIFactory::Box(disassemble.transform(), "AmountText", {0.6f, 0.5f}, {size.x - 100, 50}), "", 26);
    // The amount of 0 serves only to pick the icon; SetIndex writes the real number into
    // disassembleAmountText.
    RewardIcon::Build(disassemble.transform(), "SoulPowderIcon", {0.12f, 0.5f}, {44, 44})
        .SetRewardIcon(Reward(RewardType::SoulPowder, 0));

    // The entrance grows the row from 0.6 to full scale in 0.3 seconds and plays its sound on
    // completion. Keeping it in a TweenAnimation lets PlayAppearAnim restart it whenever the row
    // is refilled.
    auto appear = Engine::Tweens::Scale(t, 1.0f, 0.3f);
    appear->From(Engine::Vector2{0.6f, 0.6f});
    appear->SetEase(Engine::Ease::OutBack).SetUpdate(true);
    appear->OnComplete([&row] { row.PlayAppearEffect(); });
    Engine::TweenAnimation& anim = root.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(appear);
    row.appearAnims.emplace_back(&anim);
    return row;
}

bool SoulWeaponSelectionIndex::isSelected() const {
    const Engine::GameObject* area = selectedObj.Get();
    return area && area->activeSelf();
}

// With offers of rarity 2, 5 and 3, each row shows "+5". Rows are reused between rolls, so the
// selection is cleared here or a confirm area opened for the previous weapon would stay up for the
// new one.
void SoulWeaponSelectionIndex::SetIndex(const SoulWeapon& newSoulWeapon, int32_t currentDisassembleAmount) {
    SoulWeaponDetailIndex::SetIndex(newSoulWeapon);
    SetSelected(false);
    disassembleAmount = currentDisassembleAmount;
    GearUi::SetText(disassembleAmountText, "+" + std::to_string(disassembleAmount));
    // With no popup or no inventory popup, the row reports that the weapon cannot be equipped.
    const SoulWeaponInventoryPopup* inventory = selectionPopup ? selectionPopup->services.inventoryPopup : nullptr;
    isCanEquip = inventory && inventory->CanEquipSoulWeapon(newSoulWeapon);
    GearUi::SetText(canEquipTitleText,
                    KelvaranTools::GetLocalizedString("General", isCanEquip ? "SOUL_WEAPON_CAN_EQUIP" : "SOUL_WEAPON_CANNOT_EQUIP"),
                    isCanEquip ? COLOR_PRESET::KELVARAN_COLOR_POISON[3] : COLOR_PRESET::KELVARAN_COLOR_FIRE[1]);
    if (SoulWeaponIcon* icon = chooseButtonSoulWeaponIcon.Get()) icon->SetIcon(newSoulWeapon);
}

void SoulWeaponSelectionIndex::PlayAppearAnim() {
    for (auto& handle : appearAnims) {
        if (Engine::TweenAnimation* anim = handle.Get()) anim->Restart();
    }
}

void SoulWeaponSelectionIndex::PlayAppearEffect() { GearUi::PlayUiSound(22); }

void SoulWeaponSelectionIndex::OnClickSelectionIndex() {
    GearUi::PlayUiSound(2);
    // The popup makes the change instead of this row, so that the other rows lose their selection
    // at the same time.
    if (selectionPopup) selectionPopup->SetIndexSelected(selectionPos);
}

void SoulWeaponSelectionIndex::OnClickDisassemble() {
    if (selectionPopup) selectionPopup->DisassembleInner(selectionPos, false);
}

void SoulWeaponSelectionIndex::OnClickCancelSelection() {
    GearUi::PlayUiSound(2);
    SetSelected(false);
}

void SoulWeaponSelectionIndex::SetSelected(bool value) {
    GearUi::SetShown(selectedObj, value);
    GearUi::SetShown(handPointerObj, !value);
}

void SoulWeaponSelectionIndex::OnClickConfirmButton() {
    GearUi::PlayUiSound(2);
    // The popup may still ask a question before keeping the weapon, if a rarer one is on offer.
    if (selectionPopup) selectionPopup->SelectionInner(selectionPos, false);
}

}  // namespace Kelvaran::Core
