/*
 * Wraps the type and text in a GraphicEvent record and passes it to WFEventManager for delivery.
 */
#include "game/tools/GraphicEvent.h"

#include "game/tools/WFEventManager.h"

namespace Kelvaran::Core {

void GraphicEvent::Trigger(GraphicEventType graphicEventType, std::string extraInfoStr) {
    Wrenfold::Tools::WFEventManager::TriggerEvent(GraphicEvent(graphicEventType, std::move(extraInfoStr)));
}

}  // namespace Kelvaran::Core
