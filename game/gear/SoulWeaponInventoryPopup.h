#pragma once

#include <cstdint>
#include <functional>

#include "engine/Transform.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The soul-weapon inventory screen's operations that other screens call: the soul-powder exchange
// and clearing the new marks. (The grid, the party slots and the all-heroes view come with the
// inventory screen.)
class SoulWeaponInventoryPopup : public KelvaranPopup {
public:
    static constexpr int64_t kPowderPerSoulFire = 3000;

    // The holdings' soul powder and soul fire (ItemType SoulPowder and SoulFire), and the rewards
    // popup that shows the soul fire earned. Set by their owners.
    std::function<int64_t()> getSoulPowder;
    std::function<void(int64_t amount)> useSoulPowder;
    std::function<void(int64_t amount)> earnSoulFire;
    std::function<void(int64_t soulFire)> showSoulFireReward;

    static SoulWeaponInventoryPopup& Build(Engine::Transform& parent);

    // Uses 3000 x count soul powder and earns count soul fire, then shows it; refused (false) for a
    // count of 0 or less or when the powder held is short.
    bool ExchangeSoulPowderInnerRoutine(int32_t count);
    // Every inventory weapon loses its new mark (without a data event: the mark is not worth an
    // upload; it is saved with the next change of the inventory).
    void TurnOffAllInventorySlotNotifications();
};

}  // namespace Kelvaran::Core
