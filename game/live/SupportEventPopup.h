#pragma once

#include "engine/Transform.h"
#include "game/live/EventDetailPopup.h"

namespace Kelvaran::Core {

// The 21-day support event, without end.
class SupportEventPopup : public EventDetailPopup {
public:
    static SupportEventPopup& Build(Engine::Transform& parent);

    EventType eventType() const override { return EventType::SupportEvent; }
    int32_t dayCount() const override { return 21; }

protected:
    DataEventType RewardedEventType() const override { return DataEventType::ModifySupportEventRewarded; }
};

}  // namespace Kelvaran::Core
