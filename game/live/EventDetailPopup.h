#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/frame/EventType.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEventType.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// Base of the day-by-day event popups: a board of `dayCount` rewards, one claim per KST calendar
// date in order, optionally within a window. Keeps the last claimed day (-1 none) and its time.
class EventDetailPopup : public KelvaranPopup {
public:
    int32_t rewardedIndex = -1;
    std::string rewardedLastTime = "InvalidTime";
    // The event hub's badge of this event, as last computed, and where it goes
    // (EventPopup.SetEventNotification(eventType(), on)).
    bool isNotificationOn = false;
    std::function<void(bool on)> onNotificationChanged;

    // Stores both; raises the event's data event when isTrigger is true.
    void SetRewardedStatus(int32_t idx, std::string lastTime, bool isTrigger);
    // Claimable at t: days left, t a time inside the window, and the last claim unset or on an
    // earlier KST date.
    bool CheckRewardable(const std::string& serverTimeStr) const;
    // The hub badge for that server time (the registry passes the last known server time).
    void RefreshAndUpdateNoti(const std::string& lastServerTimeStr);
    // The board at t: whether today's reward can be taken (the get button, the already-received
    // mark), the day in focus (-1 when none) and the days claimed.
    bool isGetButtonInteractable = false;
    int32_t focusedDayIdx = -1;
    void SetUI(const std::string& serverTimeStr);
    // The claim at a freshly fetched server time: re-tested, then the day stored with the event.
    // Gives the day claimed (0-based), which the caller pays; nothing when not claimable.
    std::optional<int32_t> ClaimReward(const std::string& serverTimeStr);

    virtual EventType eventType() const = 0;
    virtual int32_t dayCount() const = 0;
    // The end of the window (KST, exclusive); nothing for an event without end.
    virtual std::optional<DateTime> GetEventWindowEnd() const { return std::nullopt; }

protected:
    virtual DataEventType RewardedEventType() const = 0;
};

}  // namespace Kelvaran::Core
