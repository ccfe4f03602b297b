/*
 * Packs the three arguments into a temporary event and hands it to the event manager in one call.
 */
#include "game/common/PropertyDataEvent.h"

#include "game/tools/WFEventManager.h"

namespace Kelvaran::Core {

void PropertyDataEvent::Trigger(PropertyDataEventType eventType, PropertyType propertyType, int32_t propertyIdx) {
    Wrenfold::Tools::WFEventManager::TriggerEvent(PropertyDataEvent(eventType, propertyType, propertyIdx));
}

}  // namespace Kelvaran::Core
