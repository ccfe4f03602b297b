/*
 * Places a weapon slot on each given portrait and fills the slots from the current party when
 * asked. Nothing here listens for changes, so the update has to be called after the party, the
 * equipment or the tutorial progress changes.
 */
#include "game/gear/SoulWeaponViewSlots.h"

#include "game/common/CORE_CONFIG.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"

namespace Kelvaran::Core {

SoulWeaponViewSlots& SoulWeaponViewSlots::Build(Engine::GameObject& host,
                                                const std::array<Engine::Transform*, kPartySize>& portraits) {
    SoulWeaponViewSlots& slots = host.AddComponent<SoulWeaponViewSlots>();
    for (size_t pos = 0; pos < portraits.size(); ++pos) {
        // A missing portrait leaves its handle empty, so the later slots still match their party
        // positions.
        if (!portraits[pos]) continue;
        SoulWeaponViewSlot& slot = SoulWeaponViewSlot::Build(*portraits[pos], "SoulWeaponViewSlot", {0.9f, 0.1f}, {70, 70});
        slot.gameObject().SetActive(false);
        slots.soulWeaponViewSlots[pos] = &slot;
    }
    return slots;
}

void SoulWeaponViewSlots::UpdatePlayerInfoViewSoulWeaponViewIcons() {
    const SoulWeaponManager& weapons = SoulWeaponManager::Instance();
    const auto& tutorials = weapons.services.getFinishedBasicTutorials;
    // Without the tutorial callback the slots count as locked.
    const bool unlocked = tutorials && tutorials() >= CORE_CONFIG::SOUL_WEAPON_UNLOCK_TUTORIAL_IDX;
    const SoulWeaponInventoryPopup* inventory = weapons.services.inventoryPopup;
    for (int32_t pos = 0; pos < kPartySize; ++pos) {
        SoulWeaponViewSlot* slot = soulWeaponViewSlots[static_cast<size_t>(pos)].Get();
        if (!slot) continue;
        const int32_t hero = unlocked && inventory ? inventory->JoinedHeroAt(pos) : 0;
        slot->gameObject().SetActive(hero > 0);
        if (hero <= 0) continue;
        // The slot is given the hero, not the party position: with hero 5 at position 1, slot 1
        // gets slotPos 5 and shows hero 5's weapon.
        slot->SetSlotPos(hero);
        slot->SetSlot(weapons.GetEquippedSoulWeapon(hero));
    }
}

}  // namespace Kelvaran::Core
