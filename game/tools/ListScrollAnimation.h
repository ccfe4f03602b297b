#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

namespace Kelvaran::Core::KelvaranTools {

// The scroll animation a screen runs on one of its lists (the shared scroll routine): starting one
// stops the one still running, so that two never pull at the list at once.
class ListScrollAnimation {
public:
    // Eases the list to the vertical position (1 the top, 0 the end), as a routine of the owner.
    void Start(Engine::Component& owner, Engine::Handle<Engine::ScrollRect> list, float target);
    void Stop(Engine::Component& owner);

private:
    Engine::RoutineId routine_ = 0;
};

}  // namespace Kelvaran::Core::KelvaranTools
