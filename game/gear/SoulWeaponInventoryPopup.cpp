#include "game/gear/SoulWeaponInventoryPopup.h"

#include <algorithm>

#include "engine/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/frame/PropertyType.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/frame/ItemType.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EnumNames.h"
#include "game/ui/KelvaranPopupManager.h"

namespace Kelvaran::Core {

SoulWeaponInventoryPopup& SoulWeaponInventoryPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "SoulWeaponInventoryPopup");
    SoulWeaponInventoryPopup& popup = host.AddComponent<SoulWeaponInventoryPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1700});
    Engine::UIFactory::MakeButton(panel, "ExchangeSoulPowderButton", {0.75f, 0.06f}, {320, 100}, {}, "",
                                  [&popup] { popup.OnClickExchangeSoulPowderButton(); });
    Engine::UIFactory::MakeButton(panel, "SoulPowderInfoButton", {0.95f, 0.06f}, {80, 80}, {}, "?",
                                  [&popup] { popup.OnClickSoulPowderInfoButton(); });
    return popup;
}

bool SoulWeaponInventoryPopup::ExchangeSoulPowderInnerRoutine(int32_t count) {
    if (count <= 0 || !getSoulPowder || !useSoulPowder || !earnSoulFire) return false;
    const int64_t price = kPowderPerSoulFire * count;
    if (getSoulPowder() < price) return false;
    useSoulPowder(price);
    earnSoulFire(count);
    if (showSoulFireReward) showSoulFireReward(count);
    return true;
}

void SoulWeaponInventoryPopup::OnClickExchangeSoulPowderButton() {
    const int64_t exchanges = (getSoulPowder ? getSoulPowder() : 0) / kPowderPerSoulFire;
    if (exchanges <= 0) {
        OnClickSoulPowderInfoButton();
        return;
    }
    ConfirmPopup* confirm = KelvaranPopupManager::Instance().confirmPopup.Get();
    if (!confirm) return;
    Engine::Handle<SoulWeaponInventoryPopup> self(this);
    confirm->ShowConfirmPopup(
        KelvaranTools::GetLocalizedString("General", "ASK_EXCHANGE_SOUL_POWDER"),
        [self, exchanges] {
            if (exchanges == 1) {
                if (SoulWeaponInventoryPopup* inventory = self.Get()) inventory->ExchangeSoulPowderInnerRoutine(1);
            } else if (SliderPopup* slider = KelvaranPopupManager::Instance().sliderPopup.Get()) {
                slider->OpenPopup(SliderPopupType::ExchangeSoulPowder);
            }
        },
        {}, false, false, Engine::TextAlignment::Center);
}

void SoulWeaponInventoryPopup::OnClickSoulPowderInfoButton() {
    if (InfoPopup* info = KelvaranPopupManager::Instance().infoPopup.Get())
        info->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", "SOUL_POWDER"),
                            KelvaranTools::GetLocalizedString("General", "EXCHANGE_SOUL_POWDER_INFO_COMMENT",
                                                              std::to_string(kPowderPerSoulFire)),
                            Engine::TextAlignment::Center);
}

void SoulWeaponInventoryPopup::TurnOffAllInventorySlotNotifications() {
    for (SoulWeapon& weapon : SoulWeaponManager::Instance().inventorySoulWeapons) weapon.SetIsNew(false);
}

std::pair<int32_t, int32_t> SoulWeaponInventoryPopup::HeroSynergyFromAssets(int32_t heroIdx) {
    const CharacterBasicStat& stat = KelvaranAssetManager::Instance().GetChampBasicStat(heroIdx);
    if (stat.attributes.size() < 2) return {-1, -1};
    return {Wrenfold::Tools::ToInt(stat.attributes[0]), Wrenfold::Tools::ToInt(stat.attributes[1])};
}

bool SoulWeaponInventoryPopup::HasAtLeastOneSoulWeapon(int32_t heroElem, int32_t heroClass) const {
    const auto& inventory = SoulWeaponManager::Instance().inventorySoulWeapons;
    return std::any_of(inventory.begin(), inventory.end(), [&](const SoulWeapon& weapon) {
        return !weapon.IsEmpty() && weapon.CanEquip(heroElem, heroClass);
    });
}

bool SoulWeaponInventoryPopup::CanEquipSoulWeapon(const SoulWeapon& soulWeapon) const {
    if (soulWeapon.IsEmpty()) return false;
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    for (int32_t hero = 1; hero < std::ssize(heroRows); ++hero) {
        const bool inParty = weapons.getJoinedPos && weapons.getJoinedPos(hero) >= 0;
        if (!inParty && holdings.GetPropertyLevel(PropertyType::Hero, hero) <= 0) continue;
        const HeroRow& row = heroRows[static_cast<size_t>(hero)];
        if (soulWeapon.CanEquip(row.heroElem, row.heroClass)) return true;
    }
    return false;
}

bool SoulWeaponInventoryPopup::EnterEquipMode(const SoulWeapon& soulWeapon) {
    isEquipMode = CanEquipSoulWeapon(soulWeapon);
    return isEquipMode;
}

bool SoulWeaponInventoryPopup::EnterInventoryEquipMode(int32_t heroIdx, int32_t heroElem, int32_t heroClass) {
    const bool fits = heroIdx >= 1 && HasAtLeastOneSoulWeapon(heroElem, heroClass);
    inventoryEquipTargetHero = fits ? heroIdx : 0;
    return fits;
}

void SoulWeaponInventoryPopup::ExitEquipMode() {
    isEquipMode = false;
    inventoryEquipTargetHero = 0;
}

void SoulWeaponInventoryPopup::UpdateAllSoulWeaponHeroIndices() {
    const SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    for (int32_t hero = 1; hero < std::ssize(heroRows); ++hero) {
        HeroRow& row = heroRows[static_cast<size_t>(hero)];
        if (getHeroSynergy) std::tie(row.heroElem, row.heroClass) = getHeroSynergy(hero);
        row.weapon = weapons.GetEquippedSoulWeapon(hero);
        const bool known = row.heroElem != -1 && row.heroClass != -1;
        row.isInventoryAddButtonShown = row.weapon.IsEmpty() && known;
        row.isInventoryAddButtonOn = row.isInventoryAddButtonShown && HasAtLeastOneSoulWeapon(row.heroElem, row.heroClass);
    }
}

void SoulWeaponInventoryPopup::UpdateSoulPowderUI() {
    const int32_t powder = KelvaranPropertyManager::Instance().GetItem(ItemType::SoulPowder);
    soulPowderText = KelvaranTools::GetCompressedStr(mpz_class(powder));
}

}  // namespace Kelvaran::Core
