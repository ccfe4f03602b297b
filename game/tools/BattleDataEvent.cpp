/*
 * Builds a BattleDataEvent from its arguments, moving the text in, and hands it to WFEventManager
 * for delivery.
 */
#include "game/tools/BattleDataEvent.h"

#include "game/tools/WFEventManager.h"

namespace Kelvaran::Core {

void BattleDataEvent::Trigger(BattleDataEventType battleDataEventType, std::string extraInfoStr) {
    Wrenfold::Tools::WFEventManager::TriggerEvent(BattleDataEvent(battleDataEventType, std::move(extraInfoStr)));
}

}  // namespace Kelvaran::Core
