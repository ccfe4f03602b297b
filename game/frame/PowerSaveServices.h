#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Kelvaran::Core {

// What power save asks of the battle, the tutorial, the summons and the player's holdings. The
// scene's wiring connects each entry to its owner (SceneLinkCheck names any left empty); an empty
// entry answers no, 0 or nothing (so without the battle's answer the mode does not start).
struct PowerSaveServices {
    // When the mode may start.
    std::function<bool()> isStageBattle;          // BattleManager.currentBattleType is Stage
    std::function<int32_t()> basicTutorialCount;  // GuideTutorialManager.currentBasicTutorialIdx
    std::function<bool()> isSummonPopupOpen;      // SummonManager.IsPopupOpen

    // What the screen shows: the best stage and the party leader with its wings.
    std::function<int32_t()> bestStage;                  // KelvaranPlayerManager.bestStage
    std::function<int32_t()> leader;                     // KelvaranPlayerManager.GetLeader
    std::function<std::vector<int32_t>()> equippedWings;  // KelvaranPropertyManager.equippedWings

    template <class F>
    void VisitLinks(F&& f) const {
        f("isStageBattle", isStageBattle);
        f("basicTutorialCount", basicTutorialCount);
        f("isSummonPopupOpen", isSummonPopupOpen);
        f("bestStage", bestStage);
        f("leader", leader);
        f("equippedWings", equippedWings);
    }
};

}  // namespace Kelvaran::Core
