/*
 * Backs a wing's cell: the equipped state is a slot number from the holdings, a negative one
 * meaning none, and removal writes index 0 into that slot. The notices are built before the slot
 * changes and shown after the sync.
 */
#include "game/holdings/PropertyWingEntry.h"

#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/SynergyNotices.h"

namespace Kelvaran::Core {

bool PropertyWingEntry::IsEquipped() const { return KelvaranPropertyManager::Instance().IsEquippedWing(_propertyIdx) >= 0; }

void PropertyWingEntry::Equip() {
    if (popup) popup->DisplayEquipWing(_propertyIdx);
}

void PropertyWingEntry::Remove() {
    const SynergyNotices notices;
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // A wing held by no slot gives slot -1, which the holdings ignore.
    holdings.SetEquippedProperty(PropertyType::Wing, 0, holdings.IsEquippedWing(_propertyIdx), true, true);
    if (auto& sync = HoldingsLinks::Current().syncData) sync();
    notices.Show();
}

}  // namespace Kelvaran::Core
