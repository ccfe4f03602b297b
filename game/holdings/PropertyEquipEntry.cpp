/*
 * Equips or removes a weapon or armour by writing its index, or 0 for none, as the kind's equipped
 * item, then asks for a data sync.
 */
#include "game/holdings/PropertyEquipEntry.h"

#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"

namespace Kelvaran::Core {

bool PropertyEquipEntry::IsEquipped() const {
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // Any type other than Weapon is compared with the equipped armour.
    return (_propertyType == PropertyType::Weapon ? holdings.equippedWeapon : holdings.equippedArmor) == _propertyIdx;
}

void PropertyEquipEntry::Equip() {
    KelvaranPropertyManager::Instance().SetEquippedProperty(_propertyType, _propertyIdx, 0, true, true);
    if (auto& sync = HoldingsLinks::Current().syncData) sync();
}

void PropertyEquipEntry::Remove() {
    KelvaranPropertyManager::Instance().SetEquippedProperty(_propertyType, 0, 0, true, true);
    if (auto& sync = HoldingsLinks::Current().syncData) sync();
}

}  // namespace Kelvaran::Core
