#include "game/gear/SoulWeaponInventoryPopup.h"

#include "engine/UIFactory.h"
#include "game/gear/SoulWeaponManager.h"

namespace Kelvaran::Core {

SoulWeaponInventoryPopup& SoulWeaponInventoryPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "SoulWeaponInventoryPopup");
    SoulWeaponInventoryPopup& popup = host.AddComponent<SoulWeaponInventoryPopup>();
    popup.BuildFrame({1000, 1700});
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

void SoulWeaponInventoryPopup::TurnOffAllInventorySlotNotifications() {
    for (SoulWeapon& weapon : SoulWeaponManager::Instance().inventorySoulWeapons) weapon.SetIsNew(false);
}

}  // namespace Kelvaran::Core
