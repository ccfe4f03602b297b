#pragma once

#include <cstdint>
#include <functional>

#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The count of rewarded ads watched and the ad level it gives (ad buffs and ad rows scale with it).
class AdManager : public Wrenfold::Tools::WFSingleton<AdManager> {
public:
    int32_t adWatched = 0;

    // Called after IncreaseAdWatched raised the ad level: the owner of the ad buffs fetches the
    // server time and re-evaluates them (the stat hub is not part of this manager).
    std::function<void(int32_t newAdLevel)> onAdLevelRaised;

    void OnCreate() override;

    // Raises ModifyAdWatched when isTrigger is true.
    void SetAdWatched(int32_t value, bool isTrigger);
    // Adds to the count (with its event); calls onAdLevelRaised when the level rose.
    void IncreaseAdWatched(int32_t value);

    // The first level i from 1 whose threshold AD_LEVEL_COUNT[i] the count has not reached, else 31.
    int32_t GetCurrentAdLevel() const;
    static int32_t GetAdLevel(int32_t adWatched);
};

}  // namespace Kelvaran::Core
