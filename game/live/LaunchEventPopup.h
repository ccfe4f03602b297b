#pragma once

#include <string>

#include "engine/Transform.h"
#include "game/live/EventDetailPopup.h"

namespace Kelvaran::Core {

// The seven-day launch event, within EVENT_DURATION[LaunchEvent] (30) days of the account's
// creation.
class LaunchEventPopup : public EventDetailPopup {
public:
    // The account's creation time (the backend's account stamp), set at sign-in.
    std::string accountCreationTime = "InvalidTime";

    static LaunchEventPopup& Build(Engine::Transform& parent);

    EventType eventType() const override { return EventType::LaunchEvent; }
    int32_t dayCount() const override { return 7; }
    // Creation (KST) plus 30 days; an unknown creation time closes the window (nothing claimable).
    std::optional<DateTime> GetEventWindowEnd() const override;

protected:
    DataEventType RewardedEventType() const override { return DataEventType::ModifyLaunchEventRewarded; }
};

}  // namespace Kelvaran::Core
