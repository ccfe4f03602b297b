#include "game/gear/SoulWeaponSelectionPopup.h"

#include <utility>

#include "game/gear/SoulWeaponManager.h"
#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

void SoulWeaponSelectionPopup::SetCurrentSelections(std::vector<SoulWeapon> list, bool isTrigger) {
    currentSoulWeaponSelections = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCurrentSelectionsSoulWeapons);
}

void SoulWeaponSelectionPopup::SetCurrentSelections(std::string_view text, bool isTrigger) {
    SetCurrentSelections(SoulWeaponManager::ParseSoulWeaponList(text), isTrigger);
}

std::string SoulWeaponSelectionPopup::GetCurrentSelectionsString() const {
    return SoulWeaponManager::JoinSoulWeaponList(currentSoulWeaponSelections);
}

}  // namespace Kelvaran::Core
