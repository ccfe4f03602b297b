/*
 * Wraps the given type and text in a DataEvent and passes it to WFEventManager::TriggerEvent.
 */
#include "game/tools/DataEvent.h"

#include "game/tools/WFEventManager.h"

namespace Kelvaran::Core {

void DataEvent::Trigger(DataEventType dataEventType, std::string extraInfoStr) {
    Wrenfold::Tools::WFEventManager::TriggerEvent(DataEvent(dataEventType, std::move(extraInfoStr)));
}

}  // namespace Kelvaran::Core
