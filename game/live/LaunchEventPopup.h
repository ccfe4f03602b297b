#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "game/live/DayByDayEventPopup.h"

namespace Kelvaran::Core {

// The seven-day launch event, within EVENT_DURATION[LaunchEvent] (30) days of the account's
// creation; its seventh day is the hero HR_062.
class LaunchEventPopup : public DayByDayEventPopup {
public:
    static LaunchEventPopup& Build(Engine::Transform& parent);

    const std::vector<Reward>& Rewards() const override;
    // The account's creation (KST) plus 30 days; an unknown creation time closes the window.
    std::optional<DateTime> GetEventWindowEnd() const override;

protected:
    DataEventType RewardedEventType() const override { return DataEventType::ModifyLaunchEventRewarded; }
    ChangeSourceType RewardSource() const override { return ChangeSourceType::LaunchEvent; }
    // The end of the window.
    DateTime RemainingTimeTarget(DateTime now) const override;
};

}  // namespace Kelvaran::Core
