#pragma once

#include "game/common/EventType.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The base of the event popups the event hub opens: a plain popup tagged with its event.
class EventDetailPopup : public KelvaranPopup {
public:
    EventType eventType = EventType::SpireLifeGuide;
};

}  // namespace Kelvaran::Core
