/*
 * Shows one soul weapon and drives the buttons that upgrade, equip, remove or decompose it.
 * OpenDetailPopup records the weapon and its place, and the button handlers use that place to
 * reach the stored weapon through SoulWeaponManager. An upgrade run spans several calls:
 * OnClickUpgradeButton pays for one level at a time and refreshes the display, while
 * OnPointerUpUpgradeButton does the stat update, data event, save and gap display once. The
 * snapshot in _before links the two: it is taken at the first paid level and dropped at the end,
 * so a pause or a close can tell that a run is still open.
 */
#include "game/gear/SoulWeaponDetailPopup.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/ItemType.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

// Invoke and CancelInvoke must use this same name, or a new release could not replace the upload
// still waiting.
constexpr const char* kServerSyncInvoke = "ServerSync";
using GearUi::SetShown;

int64_t SoulPowderHeld() { return KelvaranPropertyManager::Instance().GetItem(ItemType::SoulPowder); }

// mpz_class has constructors for long but not for long long, hence the cast.
std::string Letters(int64_t amount) { return KelvaranTools::GetCompressedStr(mpz_class(static_cast<long>(amount))); }

}  // namespace

// Creates the whole object tree and keeps handles to the parts that change later. Weapon texts
// start empty because OpenDetailPopup fills them. The callbacks hold the component by reference,
// so it must stay alive as long as its buttons can fire. Services are not set here.
SoulWeaponDetailPopup& SoulWeaponDetailPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "SoulWeaponDetailPopup");
    SoulWeaponDetailPopup& popup = host.AddComponent<SoulWeaponDetailPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 1300});
    popup.soulWeaponIndex = &SoulWeaponDetailIndex::Build(panel, "SoulWeaponDetailIndex", {0.5f, 0.65f}, {840, 800});
    Engine::GameObject& level = UIFactory::Box(panel, "LevelText", {0.5f, 0.3f}, {400, 60});
    popup.levelText = &UIFactory::AddText(level, "", 36);

    Engine::GameObject& upgrade = UIFactory::Box(panel, "UpgradeButton", {0.5f, 0.18f}, {400, 120});
    UIFactory::AddImage(upgrade, "Button_Upgrade");
    CustomButton& upgradeButton = upgrade.AddComponent<CustomButton>();
    // A press buys a level and the release closes the run, which keeps the stat comparison and the
    // save out of the per-level path.
    upgradeButton.OnPressed = [&popup] { popup.OnClickUpgradeButton(); };
    upgradeButton.OnPointerUp = [&popup] { popup.OnPointerUpUpgradeButton(); };
    popup.upgradeButton = &upgradeButton;
    Engine::GameObject& price = UIFactory::Box(upgrade.transform(), "PriceText", {0.5f, 0.3f}, {380, 50});
    popup.upgradeButtonPriceText = &UIFactory::AddText(price, "", 30);
    RewardIcon::Build(upgrade.transform(), "PowderIcon", {0.1f, 0.3f}, {50, 50}).SetRewardIcon(Reward(RewardType::SoulPowder, 0));
    // Has the same anchor and size as the upgrade button, so it takes that button's place once
    // UpdateUpgradeButton finds the top level.
    Engine::GameObject& maxLevel = UIFactory::Box(panel, "MaxLevelObj", {0.5f, 0.18f}, {400, 120});
    popup.labels.Add(UIFactory::AddText(maxLevel, "", 36), "MAX_LEVEL");
    maxLevel.SetActive(false);
    popup.maxLevelObj = &maxLevel;

    Engine::Button& equip = UIFactory::MakeButton(panel, "EquipButton", {0.25f, 0.06f}, {300, 100}, {}, "",
                                                  [&popup] { popup.OnClickEquipButton(); });
    popup.labels.AddButtonLabel(equip, "EQUIP");
    popup.equipButtonObj = &equip.gameObject();
    // Shares its anchor and size with the equip button; OpenDetailPopup shows exactly one of the
    // two.
    Engine::Button& remove = UIFactory::MakeButton(panel, "RemoveButton", {0.25f, 0.06f}, {300, 100}, {}, "",
                                                   [&popup] { popup.OnClickUnEquipButton(); });
    popup.labels.AddButtonLabel(remove, "REMOVE");
    popup.removeButtonObj = &remove.gameObject();
    popup.unEquipButtonProfileRewardIcon =
        &RewardIcon::Build(remove.gameObject().transform(), "HeroIcon", {0.15f, 0.5f}, {70, 70});
    Engine::Button& decompose = UIFactory::MakeButton(panel, "DecompositionButton", {0.75f, 0.06f}, {300, 100}, {}, "",
                                                      [&popup] { popup.OnClickDecompositionButton(); });
    popup.labels.AddButtonLabel(decompose, "DECOMPOSITION");
    Engine::GameObject& amount = UIFactory::Box(decompose.gameObject().transform(), "AmountText", {0.5f, 0.2f}, {280, 40});
    popup.decompositionAmountText = &UIFactory::AddText(amount, "", 26);
    RewardIcon::Build(decompose.gameObject().transform(), "PowderIcon", {0.1f, 0.2f}, {40, 40})
        .SetRewardIcon(Reward(RewardType::SoulPowder, 0));
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });
    return popup;
}

// The reference points at the weapon held by the index component, so it follows whatever is
// written there later. Without an index a shared default weapon is returned, which lets callers
// skip a null check.
const SoulWeapon& SoulWeaponDetailPopup::shownSoulWeapon() const {
    static const SoulWeapon kNone;
    SoulWeaponDetailIndex* index = soulWeaponIndex.Get();
    return index ? index->soulWeapon : kNone;
}

void SoulWeaponDetailPopup::OnWFEvent(const GeneralEvent& generalEvent) {
    // Leaving the app mid-hold ends the run as a release does, so the paid levels are saved.
    if (generalEvent.generalEventType == GeneralEventType::ApplicationPaused && isUpgradeRunNoted()) {
        OnPointerUpUpgradeButton();
    }
    KelvaranPopup::OnWFEvent(generalEvent);
}

// An open run is finished first, while mappedIdx and isEquippedSoulWeapon still describe its
// weapon. Otherwise the paid levels would miss the stat update, data event and save that a release
// brings.
void SoulWeaponDetailPopup::ClosePopup(bool playSound) {
    if (isUpgradeRunNoted()) OnPointerUpUpgradeButton();
    KelvaranPopup::ClosePopup(playSound);
}

// An empty weapon is refused before any field changes, so the popup keeps its former state. The
// meaning of mappingIdx depends on isFromEquipped: a hero index when true, an inventory index when
// false.
void SoulWeaponDetailPopup::OpenDetailPopup(const SoulWeapon& soulWeapon, bool isFromEquipped, int32_t mappingIdx,
                                            bool playSound, bool playAnim, int32_t currentWeaponInventoryIdx) {
    if (soulWeapon.IsEmpty()) {
        KelvaranTools::LogError("Soul weapon detail: no weapon to show");
        return;
    }
    // Must come before the update calls below, since they all read the weapon back through
    // shownSoulWeapon.
    if (SoulWeaponDetailIndex* index = soulWeaponIndex.Get()) index->SetIndex(soulWeapon);
    mappedIdx = mappingIdx;
    inventoryViewIdx = currentWeaponInventoryIdx;
    isEquippedSoulWeapon = isFromEquipped;
    UpdateDecompositionText();
    SetShown(equipButtonObj, !isFromEquipped);
    SetShown(removeButtonObj, isFromEquipped);
    if (isFromEquipped) {
        if (RewardIcon* icon = unEquipButtonProfileRewardIcon.Get()) {
            // The hero index is padded to three digits, so hero 7 gives "HR_007".
            icon->SetRewardIcon(Reward(RewardType::Hero, 0, fmt::format("HR_{:03}", mappingIdx)));
        }
    }
    UpdateUpgradeButton();
    UpdateUIOnUpgrade();
    // Drops any earlier snapshot, so the first level paid for this weapon takes a new one.
    ResetBeforeBP();
    OpenPopup(playSound, playAnim);
}

void SoulWeaponDetailPopup::UpdateDecompositionText() {
    if (Engine::Text* text = decompositionAmountText.Get()) {
        text->text = "+" + Letters(shownSoulWeapon().GetDecompositionAmount());
    }
}

// Handles three cases: top level, affordable, and too little powder. A price equal to the powder
// held is affordable: with 500 held, a price of 500 keeps the button on and the text white, while
// 501 turns it off and the text pink. At the top level the price text is left as it was.
void SoulWeaponDetailPopup::UpdateUpgradeButton() {
    const SoulWeapon& weapon = shownSoulWeapon();
    const int64_t price = SoulWeapon::GetUpgradePrice(weapon.level, weapon.tier);
    CustomButton* button = upgradeButton.Get();
    if (weapon.level >= CORE_CONFIG::SOUL_WEAPON_MAX_LEVEL) {
        SetShown(maxLevelObj, true);
        if (button) button->SetInteractable(false);
    } else {
        SetShown(maxLevelObj, false);
        const int64_t held = SoulPowderHeld();
        const bool affordable = price <= held;
        if (button) button->SetInteractable(affordable);
        if (Engine::Text* text = upgradeButtonPriceText.Get()) {
            text->text = Letters(held) + "/" + Letters(price);
            text->color = affordable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_COLOR_PINK[3];
        }
    }
    UpdateDecompositionText();
}

// Reads the shown copy, so an upgrade must be written into the index before this is called.
void SoulWeaponDetailPopup::UpdateUIOnUpgrade() {
    if (Engine::Text* text = levelText.Get()) {
        text->text = KelvaranTools::GetLocalizedString("General", "LEVEL_N", shownSoulWeapon().level);
    }
    if (SoulWeaponDetailIndex* index = soulWeaponIndex.Get()) index->UpdateIndex();
}

// Buys at most one level, judged by the stored weapon and not the shown copy. If 250 powder meets
// prices of 100, 110 and 120, two calls succeed and leave 40, and the third only refreshes the
// button, which turns it off.
void SoulWeaponDetailPopup::OnClickUpgradeButton() {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    SoulWeapon* stored = weapons.GetStoredSoulWeapon(isEquippedSoulWeapon, mappedIdx);
    // The place no longer holds the weapon shown (it was moved): nothing is bought.
    if (!stored || stored->idx != shownSoulWeapon().idx) {
        KelvaranTools::LogWarning("Soul weapon detail: the weapon shown has left its place");
        UpdateUpgradeButton();
        return;
    }
    // Uses the level before the upgrade: going from level 4 to 5 costs the price listed for level
    // 4.
    const int64_t price = SoulWeapon::GetUpgradePrice(stored->level, stored->tier);
    if (stored->level >= CORE_CONFIG::SOUL_WEAPON_MAX_LEVEL || SoulPowderHeld() < price) {
        UpdateUpgradeButton();
        return;
    }
    // Taken after the checks, so a refused press opens no run, and before the level is raised.
    // Later levels keep the first snapshot, so the gaps shown at the end cover the whole run.
    if (!_before) {
        _before = services.stats.Take();
        KelvaranTools::Log("_beforeBP : " + _before->battlePower.ToString());
    }
    KelvaranPropertyManager::Instance().UseItem(ItemType::SoulPowder, static_cast<int32_t>(price));
    weapons.UpgradeSoulWeapon(isEquippedSoulWeapon, mappedIdx, false, false);
    // Relies on stored still pointing at the weapon after the manager has raised its level. The
    // refreshes below read this copy, so it has to be renewed first.
    if (SoulWeaponDetailIndex* index = soulWeaponIndex.Get()) index->soulWeapon = *stored;
    UpdateUpgradeButton();
    if (services.inventoryPopup) services.inventoryPopup->UpdateSoulPowderUI();
    UpdateUIOnUpgrade();
    GearUi::PlayUiSound(kUpgradeSound);
}

void SoulWeaponDetailPopup::OnPointerUpUpgradeButton() {
    // Read before the stats are applied, because a new max health would change the ratio. It stays
    // empty when the link is not set.
    const std::optional<double> ratio = services.stats.playerHealthRatio ? services.stats.playerHealthRatio() : std::nullopt;
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    if (isEquippedSoulWeapon) weapons.ApplyEquippedSoulWeaponSpec(mappedIdx);
    DataEvent::Trigger(isEquippedSoulWeapon ? DataEventType::ModifyEquippedSoulWeapons
                                            : DataEventType::ModifyInventorySoulWeapons);
    UpdateRelatedEquipSlots();
    if (services.syncData) services.syncData();
    // Each release restarts the wait: releases at 0 and 4 seconds lead to one upload at 14
    // seconds. The syncData call above is not delayed.
    CancelInvoke(kServerSyncInvoke);
    Invoke(kServerSyncInvoke, kServerSyncDelaySeconds, [this] { ServerSync(); });
    // The second reading has to follow ApplyEquippedSoulWeaponSpec, or it would miss the new
    // levels of an equipped weapon.
    if (_before) {
        KelvaranTools::Log("afterBP : " + services.stats.Take().battlePower.ToString());
        services.stats.ShowUpgradeGaps(*_before, ratio);
    }
    // Marks the run as ended, so a later pause or close does not finish it again. It must follow
    // ShowUpgradeGaps, which still reads the snapshot.
    ResetBeforeBP();
    if (services.showInfoToast) services.showInfoToast("UPGRADE_COMPLETE");
}

void SoulWeaponDetailPopup::UpdateRelatedEquipSlots() {
    SoulWeaponInventoryPopup* inventory = services.inventoryPopup;
    if (!inventory) return;
    const SoulWeapon& weapon = shownSoulWeapon();
    for (auto& handle : inventory->joinedHeroEquipSlots) {
        SoulWeaponEquipSlot* slot = handle.Get();
        if (!slot || !slot->IsFilled() || !slot->soulWeaponIcon) continue;
        if (slot->soulWeaponIcon->soulWeapon.idx != weapon.idx) continue;
        // A slot matching by idx can belong to another hero, so it takes the weapon stored for its
        // own hero, not the one shown here.
        slot->soulWeaponIcon->soulWeapon = SoulWeaponManager::Instance().GetEquippedSoulWeapon(slot->slotPos);
        slot->UpdateUI();
    }
    if (isEquippedSoulWeapon) {
        // Rows are looked up by hero index directly, from 1 up to and including kHeroCount.
        if (mappedIdx >= 1 && mappedIdx <= SoulWeaponInventoryPopup::kHeroCount) {
            if (SoulWeaponHeroIndex* row = inventory->soulWeaponHeroIndices[static_cast<size_t>(mappedIdx)].Get()) {
                if (SoulWeaponEquipSlot* slot = row->soulWeaponEquipSlot.Get()) slot->SetSlot(weapon);
            }
        }
    } else if (inventoryViewIdx >= 0 && inventoryViewIdx < std::ssize(inventory->inventorySlots)) {
        // inventoryViewIdx finds the cell on screen, while mappedIdx is the weapon's index in the
        // inventory. The signed std::ssize in the check above keeps -1 from turning into a huge
        // unsigned number.
        if (SoulWeaponInventorySlot* cell = inventory->inventorySlots[static_cast<size_t>(inventoryViewIdx)].Get()) {
            cell->SetSlot(weapon, mappedIdx);
        }
    }
}

void SoulWeaponDetailPopup::OnClickEquipButton() {
    SoulWeaponInventoryPopup* inventory = services.inventoryPopup;
    if (!inventory) {
        KelvaranTools::LogError("Soul weapon detail: no inventory screen to equip from");
        return;
    }
    if (inventory->EnterEquipMode(shownSoulWeapon())) {
        // Closing leaves mappedIdx in place, and it has to: SoulWeaponEquipSlot::OnClickAddButton
        // reads it from this popup to know which inventory weapon to equip.
        ClosePopupWithNoSound();
        return;
    }
    // After a refusal the equip mode is left again and this popup stays open under the toast.
    inventory->ExitEquipMode();
    if (services.showErrorToast) services.showErrorToast("NO_HEROES_TO_EQUIP");
}

// The button is shown just for equipped weapons, so mappedIdx is a hero index here.
void SoulWeaponDetailPopup::OnClickUnEquipButton() {
    SoulWeaponManager::Instance().UnEquipSoulWeaponFromEquip(mappedIdx);
    GearUi::PlayUiSound(kUnEquipSound);
}

// The flag must pick the call, because the same mappedIdx names a hero in one case and an
// inventory place in the other.
void SoulWeaponDetailPopup::OnClickDecompositionButton() {
    SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    if (isEquippedSoulWeapon) {
        weapons.DecompositionFromEquipped(mappedIdx);
    } else {
        weapons.DecompositionFromInventory(mappedIdx);
    }
}

void SoulWeaponDetailPopup::ServerSync() {
    if (services.uploadToServer) services.uploadToServer();
}

void SoulWeaponDetailPopup::ResetBeforeBP() { _before.reset(); }

}  // namespace Kelvaran::Core
