#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/common/ChangeSourceType.h"
#include "game/common/Reward.h"
#include "game/live/DayRewardBoard.h"
#include "game/live/EventDetailPopup.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEventType.h"

namespace Kelvaran::Core {

// An event of day-by-day rewards (the launch and support events): one claim per KST calendar date,
// in order, optionally within a window, on a board of one row per day. Keeps the last claimed day
// (-1 none) and its time.
class DayByDayEventPopup : public EventDetailPopup {
public:
    int32_t rewardedIndex = -1;
    std::string rewardedLastTime = "InvalidTime";
    DayRewardBoard board;
    bool isInitialized = false;
    // The event hub's badge of this event (EventPopup.SetEventNotification).
    std::function<void(bool on)> onNotificationChanged;

    // Stores both; raises the event's data event when isTrigger is true.
    void SetRewardedStatus(int32_t idx, std::string lastTime, bool isTrigger);
    // Claimable at t: days left, t a time inside the window, and the last claim unset or on an
    // earlier KST date.
    bool CheckRewardable(const std::string& serverTimeStr) const;
    // The hub badge at that server time.
    void RefreshAndUpdateNoti(const std::string& serverTimeStr);
    // The hub's row: fetches the server time (overlay meanwhile) and shows the board.
    void OnClickOpenPopup();
    // A plain opening is the hub row's: the board on a fresh server time.
    using KelvaranPopup::OpenPopup;
    void OpenPopup() override { OnClickOpenPopup(); }
    void DisplayPopup(const std::string& serverTimeStr, bool playSound, bool playAnim);
    // The board at t: today's row in focus when it can be taken, the days claimed marked, the time left.
    virtual void SetUI(const std::string& serverTimeStr);
    // The get button: the claim on a fresh server time, tested again there (a board left open past
    // midnight or a second tap pays nothing more), then the day stored, paid and the board redrawn.
    void OnClickGetButton();
    void Initialization();

    int32_t dayCount() const { return static_cast<int32_t>(Rewards().size()); }
    // The rewards of the days, day n at n - 1.
    virtual const std::vector<Reward>& Rewards() const = 0;
    // The end of the window (KST, exclusive); nothing for an event without end.
    virtual std::optional<DateTime> GetEventWindowEnd() const { return std::nullopt; }

    template <class F>
    void VisitLinks(F&& f) const {
        f("onNotificationChanged", onNotificationChanged);
    }

protected:
    // The popup's frame, title and board of `columns` columns.
    void BuildBoard(Engine::Vector2 panelSize, std::string titleKey, int32_t columns);
    virtual DataEventType RewardedEventType() const = 0;
    virtual ChangeSourceType RewardSource() const = 0;
    // What the remaining-time text counts down to from now (KST).
    virtual DateTime RemainingTimeTarget(DateTime now) const = 0;
};

}  // namespace Kelvaran::Core
