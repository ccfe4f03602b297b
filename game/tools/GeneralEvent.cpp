/*
 * Builds a GeneralEvent record from the two arguments and hands it to WFEventManager for delivery.
 */
#include "game/tools/GeneralEvent.h"

#include "game/tools/WFEventManager.h"

namespace Kelvaran::Core {

void GeneralEvent::Trigger(GeneralEventType generalEventType, std::string extraInfoStr) {
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(generalEventType, std::move(extraInfoStr)));
}

}  // namespace Kelvaran::Core
