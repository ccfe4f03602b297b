#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The rune screen's state that other screens refresh: which rune kinds are marked equipped in the
// rune list and which equip slots are still locked by the best stage. (The grid, slot and detail
// widgets come with the rune screen.)
class KelvaranRunePopup : public KelvaranPopup {
public:
    // The overlay shown while a rune is being mounted into a slot.
    Engine::Handle<Engine::GameObject> mountDimmingObj;
    // Per rune kind (entry 0 unused): shown with the equipped mark.
    std::vector<bool> runeEquippedMarks = std::vector<bool>(37, false);
    // Per equip slot: locked until its unlock stage.
    std::vector<bool> slotLocked = std::vector<bool>(6, true);

    // The best stage, from the player manager's owner.
    std::function<int32_t()> getBestStage;

    static KelvaranRunePopup& Build(Engine::Transform& parent);

    void RefreshRuneSelectIndicesEquippedStatus();
    void UpdateAllRuneSlots();
};

}  // namespace Kelvaran::Core
