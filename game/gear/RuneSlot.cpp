/*
 * Builds a rune slot's widgets and switches them between empty, filled, locked and add mode.
 * Clicks are passed on to the popup with the slot or rune number. The slot number must be set
 * before SetRune, because the level is read from the rune manager's record at that position.
 * EnableAddMode reads both the rune and the lock, so it belongs after SetRune and EnableLock.
 */
#include "game/gear/RuneSlot.h"

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/GearUi.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

RuneSlot& RuneSlot::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                          Engine::Vector2 size, KelvaranRunePopup& popup) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, size);
    UIFactory::AddImage(root, "rune_slot_frame", Engine::Color{1, 1, 1, 1}, false);
    RuneSlot& slot = root.AddComponent<RuneSlot>();
    slot.runePopup = &popup;
    // Icon, level, add button and cover all start hidden, so a new slot shows just its frame until
    // SetRune, EnableLock or EnableAddMode runs.
    Engine::Button& icon = UIFactory::MakeButton(root.transform(), "RuneImage", {0.5f, 0.55f}, {size.x * 0.8f, size.y * 0.7f},
                                                 {}, "", [&slot] { slot.OnClickRuneSlotIcon(); });
    slot.runeImage = icon.gameObject().GetComponent<Engine::Image>();
    icon.gameObject().SetActive(false);
    Engine::GameObject& level = UIFactory::Box(root.transform(), "LevelText", {0.5f, 0.1f}, {size.x, 30});
    slot.levelText = &UIFactory::AddText(level, "", 22);
    level.SetActive(false);
    Engine::Button& add = UIFactory::MakeButton(root.transform(), "AddButton", {0.5f, 0.5f}, size, {}, "+",
                                                [&slot] { slot.OnClickAddButton(); });
    add.gameObject().SetActive(false);
    slot.addButtonObj = &add.gameObject();
    Engine::Button& locked = IconButton::Build(root.transform(), "LockedObj", {0.5f, 0.5f}, size, {}, "SlotLocked",
                                                   [&slot] { slot.OnClickLockedObj(); });
    locked.gameObject().SetActive(false);
    slot.lockedObj = &locked.gameObject();
    return slot;
}

// The cover's own active flag is the lock state; there is no separate field to keep in step. A
// slot without a cover counts as open.
bool RuneSlot::isLocked() const {
    const Engine::GameObject* cover = lockedObj.Get();
    return cover && cover->activeSelf();
}

void RuneSlot::OnClickRuneSlotIcon() {
    // An empty slot has no detail to open, and in mount mode the icon stays inert.
    if (runeIdx <= 0 || !runePopup || runePopup->isMountMode()) return;
    runePopup->OpenRuneDetail(runeIdx);
}

void RuneSlot::OnClickAddButton() {
    if (runePopup) runePopup->PlaceMountingRune(slotIdx);
}

void RuneSlot::OnClickLockedObj() {
    if (runePopup) runePopup->ShowLockedSlotToast(slotIdx);
}

void RuneSlot::EnableLock(bool value) { GearUi::SetShown(lockedObj, value); }

void RuneSlot::SetRune(int32_t idx) {
    // Negative numbers collapse to 0, so the rest of the class has one value for empty.
    runeIdx = std::max(0, idx);
    const bool filled = runeIdx > 0;
    if (Engine::Image* image = runeImage.Get()) {
        image->gameObject().SetActive(filled);
        if (filled) image->spriteName = KelvaranAssetManager::GetRuneIconName(runeIdx);
    }
    if (Engine::Text* text = levelText.Get()) text->gameObject().SetActive(filled);
    if (!filled) {
        // An emptied slot also loses its add button, whereas a filled one keeps the button as it
        // was until the next EnableAddMode.
        GearUi::SetShown(addButtonObj, false);
        return;
    }
    UpdateLevelText();
}

void RuneSlot::UpdateLevelText() {
    const KelvaranRuneManager& runes = KelvaranRuneManager::Instance();
    // The level comes from the manager's record, not from runeIdx; a slot number outside the list
    // shows level 0.
    const int32_t level = slotIdx >= 0 && slotIdx < std::ssize(runes.equippedRuneInfos)
                              ? runes.equippedRuneInfos[static_cast<size_t>(slotIdx)].runeLevel
                              : 0;
    GearUi::SetText(levelText, KelvaranTools::GetLocalizedString("General", "LEVEL_N", level));
}

void RuneSlot::EnableAddMode(bool value) {
    const int32_t tier = runeIdx > 0 ? KelvaranRuneManager::GetRuneTier(runeIdx) : 1;
    GearUi::SetShown(addButtonObj, value && !isLocked() && tier < CORE_CONFIG::MAX_RUNE_TIER_BY_MERGE);
}

}  // namespace Kelvaran::Core
