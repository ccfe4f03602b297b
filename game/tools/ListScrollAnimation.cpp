/*
 * Remembers the id of the scroll routine it started on the owner, with 0 meaning none, so a Stop
 * with nothing started does nothing.
 */
#include "game/tools/ListScrollAnimation.h"

#include "game/tools/MotionRoutines.h"

namespace Kelvaran::Core::KelvaranTools {

void ListScrollAnimation::Start(Engine::Component& owner, Engine::Handle<Engine::ScrollRect> list, float target) {
    Stop(owner);
    routine_ = owner.StartRoutine(ScrollRoutine(list, target));
}

void ListScrollAnimation::Stop(Engine::Component& owner) {
    if (routine_ != 0) owner.StopRoutine(routine_);
    routine_ = 0;
}

}  // namespace Kelvaran::Core::KelvaranTools
