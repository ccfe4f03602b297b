/*
 * Keeps how far an event's daily rewards have been claimed and decides whether the next one is
 * due. CheckRewardable is the single test behind the notification flag, the get button and the
 * claim, so they agree for the same server time.
 */
#include "game/live/EventDetailPopup.h"

#include <utility>

#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

void EventDetailPopup::SetRewardedStatus(int32_t idx, std::string lastTime, bool isTrigger) {
    rewardedIndex = idx;
    rewardedLastTime = std::move(lastTime);
    if (isTrigger) DataEvent::Trigger(RewardedEventType());
}

// rewardedIndex is the last claimed day, 0-based. With seven days, 5 still leaves day 6 to claim,
// while 6 fails at once. A present end equal to the current time already counts as closed.
bool EventDetailPopup::CheckRewardable(const std::string& serverTimeStr) const {
    if (rewardedIndex >= dayCount() - 1) return false;
    auto now = StoredTime::ReadKst(serverTimeStr);
    if (!now) return false;
    if (auto end = GetEventWindowEnd(); end && !(*now < *end)) return false;
    return StoredTime::IsLaterKstDate(rewardedLastTime, serverTimeStr);
}

void EventDetailPopup::RefreshAndUpdateNoti(const std::string& lastServerTimeStr) {
    isNotificationOn = CheckRewardable(lastServerTimeStr);
    if (onNotificationChanged) onNotificationChanged(isNotificationOn);
}

void EventDetailPopup::SetUI(const std::string& serverTimeStr) {
    isGetButtonInteractable = CheckRewardable(serverTimeStr);
    focusedDayIdx = isGetButtonInteractable ? rewardedIndex + 1 : -1;
}

std::optional<int32_t> EventDetailPopup::ClaimReward(const std::string& serverTimeStr) {
    if (!CheckRewardable(serverTimeStr)) return std::nullopt;
    const int32_t day = rewardedIndex + 1;
    // Recorded before the refresh, which reads these fields; the other way round the flag would
    // reflect the state before the claim.
    SetRewardedStatus(day, serverTimeStr, true);
    RefreshAndUpdateNoti(serverTimeStr);
    return day;
}

}  // namespace Kelvaran::Core
