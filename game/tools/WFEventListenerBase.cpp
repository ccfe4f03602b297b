#include "game/tools/WFEventListenerBase.h"

#include "game/tools/WFEventManager.h"

namespace Wrenfold::Tools {

WFEventListenerBase::~WFEventListenerBase() { WFEventManager::RemoveEverywhere(this); }

}  // namespace Wrenfold::Tools
