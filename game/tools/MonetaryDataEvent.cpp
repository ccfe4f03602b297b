/*
 * Builds the event by moving the text into it and passes it to the event manager's TriggerEvent.
 */
#include "game/tools/MonetaryDataEvent.h"

#include "game/tools/WFEventManager.h"

namespace Kelvaran::Core {

void MonetaryDataEvent::Trigger(MonetaryDataEventType monetaryDataEventType, std::string extraInfoStr) {
    Wrenfold::Tools::WFEventManager::TriggerEvent(MonetaryDataEvent(monetaryDataEventType, std::move(extraInfoStr)));
}

}  // namespace Kelvaran::Core
