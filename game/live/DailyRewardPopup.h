#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/common/Reward.h"
#include "game/live/DayRewardBoard.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The seven-day login reward: one claim per KST calendar date, the seventh starting the cycle
// again; each claim also counts one login day of the account.
class DailyRewardPopup : public KelvaranPopup {
public:
    static constexpr int32_t kDays = 7;

    // The day to claim next (0 to 6) and the server time of the last claim.
    int32_t dailyRewardIndex = 0;
    std::string dailyRewardLastTime = "InvalidTime";
    DayRewardBoard board;
    bool isInitialized = false;

    static DailyRewardPopup& Build(Engine::Transform& parent);

    // Stores both; raises ModifyDailyRewardIndex when isTrigger is true.
    void SetDailyRewardIndex(int32_t idx, std::string lastTime, bool isTrigger);
    // Claimable at t: t is a time and the last claim is unset or on an earlier KST date.
    bool CheckCanGetDailyReward(const std::string& serverTimeStr) const;
    // Due at sign-in: never before 20 finished basic tutorials; else when the last claim or the
    // login time is unset, or the last claim lies on an earlier KST date than the login time.
    bool NeedRewardedAtLoginTime(const std::string& loginTimeStr) const;
    // The menu drawer's entry: fetches the server time (overlay meanwhile), then the board.
    void OnClickOpenPopup();
    // A plain opening is the menu entry's: the board on a fresh server time.
    using KelvaranPopup::OpenPopup;
    void OpenPopup() override { OnClickOpenPopup(); }
    // Opens the popup and sets the board up for that server time.
    void DisplayPopup(const std::string& serverTimeStr);
    void SetUI(const std::string& serverTimeStr);
    // The get button: on a fresh server time, tested again there (a board left open past midnight
    // or a second tap pays nothing more), the next day stored, one login day counted, the day's
    // reward paid and shown, the popup closed.
    void OnClickGetButton();

    static const std::vector<Reward>& Rewards();

private:
    void Initialization();
};

}  // namespace Kelvaran::Core
