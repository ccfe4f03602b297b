#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Transform.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The seven-day login reward: one claim per KST calendar date, the seventh starting the cycle
// again. (The day rows and their rewards come with the popup's widgets.)
class DailyRewardPopup : public KelvaranPopup {
public:
    static constexpr int32_t kDays = 7;

    int32_t dailyRewardIndex = 0;
    std::string dailyRewardLastTime = "InvalidTime";
    // The server time the open board was set up for.
    std::string displayedServerTime = "InvalidTime";

    static DailyRewardPopup& Build(Engine::Transform& parent);

    // Stores both; raises ModifyDailyRewardIndex when isTrigger is true.
    void SetDailyRewardIndex(int32_t idx, std::string lastTime, bool isTrigger);

    // Claimable at t: t is a time and the last claim is unset or on an earlier KST date.
    bool CheckCanGetDailyReward(const std::string& serverTimeStr) const;
    // Due at sign-in: never before 20 finished basic tutorials; else when the last claim or the
    // login time is unset, or the last claim lies on an earlier KST date than the login time.
    bool NeedRewardedAtLoginTime(const std::string& loginTimeStr) const;
    // Opens the popup and sets it up for that server time.
    void DisplayPopup(const std::string& serverTimeStr);
    // The claim at a freshly fetched server time: re-tested, then the next day stored (with the
    // event). Gives the entry claimed (0 to 6), which the caller pays; nothing when not claimable.
    std::optional<int32_t> ClaimReward(const std::string& serverTimeStr);
};

}  // namespace Kelvaran::Core
