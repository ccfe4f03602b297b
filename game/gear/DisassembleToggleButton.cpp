/*
 * Makes a button that selects or unselects everything of one tier for disassembly in the inventory
 * popup. The SetButton methods set isAllSelected, and a click reads it to choose which of the two
 * to ask the popup for.
 */
#include "game/gear/DisassembleToggleButton.h"

#include "engine/ui/UIFactory.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

DisassembleToggleButton& DisassembleToggleButton::Build(Engine::Transform& parent, const std::string& name,
                                                        Engine::Vector2 anchor, Engine::Vector2 size,
                                                        SoulWeaponInventoryPopup& popup, Engine::Vector2 offset) {
    Engine::Button& button = Engine::UIFactory::MakeButton(parent, name, anchor, size, offset, "", {});
    DisassembleToggleButton& toggle = button.gameObject().AddComponent<DisassembleToggleButton>();
    toggle.inventoryPopup = &popup;
    toggle.button = &button;
    toggle.buttonImage = button.gameObject().GetComponent<Engine::Image>();
    // The listener keeps a reference to the toggle, which sits on the same game object as the
    // button.
    button.onClick.AddListener([&toggle] { toggle.OnClickDisassembleToggle(); });
    return toggle;
}

void DisassembleToggleButton::SetButtonAllSelected() {
    if (Engine::Image* image = buttonImage.Get()) image->color = GearUi::TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER_DARK, tier);
    isAllSelected = true;
}

void DisassembleToggleButton::SetButtonAtLeastOneNonSelected() {
    if (Engine::Image* image = buttonImage.Get()) image->color = GearUi::TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER_LIGHT, tier);
    isAllSelected = false;
}

// Sets the flag as if everything were selected and leaves the colour as it was; SetButtonEnabled
// clears the flag again.
void DisassembleToggleButton::SetButtonDisabled() {
    if (Engine::Button* b = button.Get()) b->interactable = false;
    isAllSelected = true;
}

void DisassembleToggleButton::SetButtonEnabled() {
    if (Engine::Button* b = button.Get()) b->interactable = true;
    isAllSelected = false;
}

void DisassembleToggleButton::OnClickDisassembleToggle() {
    GearUi::PlayUiSound(3);
    if (!inventoryPopup) return;
    // The click leaves the flag alone: it changes when a SetButton method is called, and until
    // then a further click asks for the same thing again.
    if (isAllSelected) {
        inventoryPopup->UnSelectAllForDisassemble(tier);
    } else {
        inventoryPopup->SelectAllForDisassemble(tier);
    }
}

}  // namespace Kelvaran::Core
