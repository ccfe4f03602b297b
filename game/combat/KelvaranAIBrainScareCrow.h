#pragma once

#include "engine/core/Routine.h"
#include "game/combat/KelvaranAIBrain.h"

namespace Kelvaran::Core {

// A training dummy's brain: every half second it turns toward the player, and does nothing else.
class KelvaranAIBrainScareCrow : public KelvaranAIBrain {
public:
    static constexpr float kScareCrowThinkTerm = 0.5f;

    void OnCreate() override;

protected:
    Engine::Routine AIBrainRoutine() override;
};

}  // namespace Kelvaran::Core
