/*
 * Builds and refreshes a cell of the rune grid, which shows a kind's icon, held copies and
 * equipped mark, and opens the kind's detail on a click. InitIndex ties the cell to a rune index
 * that the later refreshes and clicks use, so it comes first. The equipped mark also serves as the
 * stored equipped state, which UpdateUI reads to decide on the dimming.
 */
#include "game/gear/RuneSelectIndex.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/GearUi.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/common/COLOR_PRESET.h"

namespace Kelvaran::Core {

RuneSelectIndex& RuneSelectIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                        Engine::Vector2 size, KelvaranRunePopup& popup) {
    using Engine::UIFactory;
    // The button is made without a handler because the cell it must call is added to the button's
    // own object afterwards.
    Engine::Button& button = UIFactory::MakeButton(parent, name, anchor, size, {}, "", {});
    Engine::GameObject& root = button.gameObject();
    RuneSelectIndex& cell = root.AddComponent<RuneSelectIndex>();
    cell.runePopup = &popup;
    button.onClick.AddListener([&cell] { cell.OnClickIndex(); });
    cell.backgroundImage = root.GetComponent<Engine::Image>();
    cell.runeImage = &UIFactory::AddImage(UIFactory::Box(root.transform(), "RuneImage", {0.5f, 0.55f}, {size.x * 0.7f, size.y * 0.7f}),
                                          "", Engine::Color{1, 1, 1, 1}, false);
    cell.countText = &UIFactory::AddText(UIFactory::Box(root.transform(), "CountText", {0.5f, 0.1f}, {size.x, 30}), "", 22);
    Engine::GameObject& equipped = UIFactory::Box(root.transform(), "EquippedObj", {0.85f, 0.85f}, {30, 30});
    UIFactory::AddImage(equipped, "icon_equipped", Engine::Color{1, 1, 1, 1}, false);
    equipped.SetActive(false);
    cell.equippedObj = &equipped;
    Engine::GameObject& dimming = UIFactory::Stretched(root.transform(), "NotOwnedDimming");
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.6f}, false);
    cell.notOwnedDimmingObj = &dimming;
    return cell;
}

// Sets what depends on the kind alone, the icon and the tier background, so UpdateUI need not
// touch them.
void RuneSelectIndex::InitIndex(int32_t idx) {
    runeIdx = idx;
    if (Engine::Image* image = runeImage.Get()) image->spriteName = KelvaranAssetManager::GetRuneIconName(idx);
    if (Engine::Image* image = backgroundImage.Get()) {
        image->color = GearUi::TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER_DARK, KelvaranRuneManager::GetRuneTier(idx));
    }
}

// The mark's own active flag is the state, so there is no second flag to keep in step. A missing
// mark counts as not equipped.
bool RuneSelectIndex::isEquipped() const {
    const Engine::GameObject* mark = equippedObj.Get();
    return mark && mark->activeSelf();
}

// Leaves the dimming as it is, so call UpdateUI afterwards: a kind with 0 copies that was just
// removed is dimmed only then.
void RuneSelectIndex::SetEquipped(bool value) { GearUi::SetShown(equippedObj, value); }

void RuneSelectIndex::UpdateUI() {
    const int32_t count = KelvaranRuneManager::Instance().GetRuneCount(runeIdx);
    // An equipped kind stays bright even with 0 copies left, though its count is still gray.
    GearUi::SetShown(notOwnedDimmingObj, !isEquipped() && count <= 0);
    const int32_t tier = KelvaranRuneManager::GetRuneTier(runeIdx);
    const bool mergeable = tier < CORE_CONFIG::MAX_RUNE_TIER_BY_MERGE && count >= CORE_CONFIG::NEED_RUNES_FOR_MERGE;
    // The top merge tier can't be merged further, so one held copy is enough for the highlight
    // there, while lower tiers need NEED_RUNES_FOR_MERGE copies.
    const bool topTierHeld = tier == CORE_CONFIG::MAX_RUNE_TIER_BY_MERGE && count > 0;
    const Engine::Color color = count <= 0                     ? COLOR_PRESET::KELVARAN_GRAY
                                : mergeable || topTierHeld     ? COLOR_PRESET::KELVARAN_COLOR_POISON[3]
                                                               : COLOR_PRESET::KELVARAN_WHITE;
    GearUi::SetText(countText, fmt::format("{}", count), color);
}

void RuneSelectIndex::OnClickIndex() {
    if (runePopup) runePopup->OpenRuneDetail(runeIdx);
}

}  // namespace Kelvaran::Core
