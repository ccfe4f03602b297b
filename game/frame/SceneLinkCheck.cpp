#include "game/frame/SceneLinkCheck.h"

#include "game/gear/KelvaranRuneManager.h"
#include "game/gear/SoulWeaponDetailIndex.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/gear/SoulWeaponViewSlot.h"
#include "game/holdings/PropertyPopup.h"
#include "game/tools/LinkCheck.h"
#include "game/ui/KelvaranPopupManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
template <class Links>
void Add(std::vector<std::string>& unset, const Links& links, std::string_view owner) {
    for (std::string& name : Kelvaran::Core::UnsetLinks(links, owner)) unset.push_back(std::move(name));
}

void AddGear(std::vector<std::string>& unset) {
    if (KelvaranRuneManager::HasInstance()) Add(unset, KelvaranRuneManager::Instance().links, "KelvaranRuneManager.links");
    if (SoulWeaponManager::HasInstance()) {
        Add(unset, SoulWeaponManager::Instance().services, "SoulWeaponManager.services");
        Add(unset, SoulWeaponManager::Instance(), "SoulWeaponManager");
    }
    Add(unset, SoulWeaponViewSlot::links, "SoulWeaponViewSlot.links");
    Add(unset, SoulWeaponDetailIndex::links, "SoulWeaponDetailIndex.links");
    if (!KelvaranPopupManager::HasInstance()) return;
    const KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
    if (const KelvaranRunePopup* runes = registry.runePopup.Get()) Add(unset, runes->services, "KelvaranRunePopup.services");
    if (const PropertyPopup* property = registry.propertyPopup.Get())
        Add(unset, property->playerInfoViewLinks, "PropertyPopup.playerInfoViewLinks");
    if (const SoulWeaponInventoryPopup* inventory = registry.soulWeaponInventoryPopup.Get())
        Add(unset, inventory->services, "SoulWeaponInventoryPopup.services");
    if (const SoulWeaponSelectionPopup* selection = registry.soulWeaponSelectionPopup.Get())
        Add(unset, selection->services, "SoulWeaponSelectionPopup.services");
    if (const SoulWeaponDetailPopup* detail = registry.soulWeaponDetailPopup.Get())
        Add(unset, detail->services, "SoulWeaponDetailPopup.services");
    if (const SoulWeaponSummonResultPopup* result = registry.soulWeaponSummonResultPopup.Get())
        Add(unset, result->services, "SoulWeaponSummonResultPopup.services");
}
}  // namespace

std::vector<std::string> SceneLinkCheck::UnsetLinks() {
    std::vector<std::string> unset;
    if (UIManager::HasInstance()) Add(unset, UIManager::Instance().services, "UIManager.services");
    AddGear(unset);
    return unset;
}

}  // namespace Kelvaran::Core
