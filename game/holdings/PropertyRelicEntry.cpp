/*
 * Backs a relic's cell: the equipped state is read from the holdings as a slot number, a negative
 * one meaning none, and removal writes index 0 into that slot. The notices are built before the
 * slot changes and shown after the sync.
 */
#include "game/holdings/PropertyRelicEntry.h"

#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/SynergyNotices.h"

namespace Kelvaran::Core {

bool PropertyRelicEntry::IsEquipped() const { return KelvaranPropertyManager::Instance().IsEquippedRelic(_propertyIdx) >= 0; }

void PropertyRelicEntry::Equip() {
    if (popup) popup->DisplayEquipRelic(_propertyIdx);
}

void PropertyRelicEntry::Remove() {
    const SynergyNotices notices;
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // A relic held by no slot gives slot -1, which the holdings ignore.
    holdings.SetEquippedProperty(PropertyType::Relic, 0, holdings.IsEquippedRelic(_propertyIdx), true, true);
    if (auto& sync = HoldingsLinks::Current().syncData) sync();
    notices.Show();
}

}  // namespace Kelvaran::Core
