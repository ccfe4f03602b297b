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

    // The rewarded-ad player (the ads SDK with its mediation fallback): shows one ad and answers
    // whether it paid out. Set by the platform's owner.
    std::function<void(std::function<void(bool rewarded)> done)> rewardedAdPlayer;

    void OnCreate() override;

    // Plays one rewarded ad and answers whether it rewarded; a reward counts one watched ad. With
    // ads removed it answers true at once (and still counts). A second request while an ad is on
    // screen is refused (false), so no answer is lost or paid to the wrong caller.
    void PlayRewardedAd(std::function<void(bool rewarded)> done);
    bool isAdInFlight() const { return _adInFlight; }

    // Raises ModifyAdWatched when isTrigger is true.
    void SetAdWatched(int32_t value, bool isTrigger);
    // Adds to the count (with its event); calls onAdLevelRaised when the level rose.
    void IncreaseAdWatched(int32_t value);

    // The first level i from 1 whose threshold AD_LEVEL_COUNT[i] the count has not reached, else 31.
    int32_t GetCurrentAdLevel() const;
    static int32_t GetAdLevel(int32_t adWatched);

private:
    bool _adInFlight = false;
};

}  // namespace Kelvaran::Core
