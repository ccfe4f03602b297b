#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include "game/common/EventType.h"
#include "game/live/EventDurationType.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/LocalizedLabelSet.h"

namespace Kelvaran::Core {

// One row of the event hub: the event's name, the time it has left and its badge; a tap opens the
// event's own popup.
class EventIndex : public Engine::Component {
public:
    EventType eventType = EventType::SpireLifeGuide;
    EventDurationType eventDurationType = EventDurationType::NoDuration;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::GameObject> timeObj;
    Engine::Handle<Engine::Text> timeText;
    Engine::Handle<KelvaranNotification> notification;
    // Opens the event's popup (set by the hub).
    std::function<void(EventType)> onEnter;

    static constexpr Engine::Vector2 kSize{860, 180};
    // One row, placed by the list it is built in; the enter button's word joins the hub's `labels`.
    static EventIndex& Build(Engine::Transform& parent, const std::string& name, LocalizedLabelSet& labels);

    void SetEventType(EventType type) { eventType = type; }
    void SetEventDurationType(EventDurationType type) { eventDurationType = type; }
    // Title "EVENT_" + the event's name; the time left unless the event has no duration.
    void SetIndex(std::chrono::nanoseconds remainingTimeSpan);
    void OnClickEnterButton();
};

}  // namespace Kelvaran::Core
