/*
 * Wraps a battle event type and its moved text in a BattleEvent for WFEventManager to deliver.
 */
#include "game/tools/BattleEvent.h"

#include "game/tools/WFEventManager.h"

namespace Kelvaran::Core {

void BattleEvent::Trigger(BattleEventType battleEventType, std::string extraInfoStr) {
    Wrenfold::Tools::WFEventManager::TriggerEvent(BattleEvent(battleEventType, std::move(extraInfoStr)));
}

}  // namespace Kelvaran::Core
