#pragma once

#include <cstdint>
#include <functional>

namespace Kelvaran::Core {

// What the slider popup reads and calls in the battle, the holdings and the save layer; each
// owner sets its entries when its manager is created.
struct SliderPopupServices {
    std::function<int()> targetBossRetryPercentage;                 // BattleManager
    std::function<void(int, bool)> setTargetBossRetryPercentage;    // BattleManager.SetTargetBossRetryPercentage
    std::function<bool(int)> goToNewStage;                          // BattleManager.GoToNewStage
    std::function<int()> bestStage;                                 // KelvaranPlayerManager.bestStage
    std::function<int()> latestStage;                               // KelvaranPlayerManager.latestStage
    std::function<int64_t()> soulPowderHeld;                        // KelvaranPropertyManager
    std::function<void(int)> exchangeSoulPowder;                    // SoulWeaponInventoryPopup.ExchangeSoulPowderInnerRoutine
    std::function<void()> syncData;                                 // SaveAndLoadManager.SyncData

    template <class F>
    void VisitLinks(F&& f) const {
        f("targetBossRetryPercentage", targetBossRetryPercentage);
        f("setTargetBossRetryPercentage", setTargetBossRetryPercentage);
        f("goToNewStage", goToNewStage);
        f("bestStage", bestStage);
        f("latestStage", latestStage);
        f("soulPowderHeld", soulPowderHeld);
        f("exchangeSoulPowder", exchangeSoulPowder);
        f("syncData", syncData);
    }
};

}  // namespace Kelvaran::Core
