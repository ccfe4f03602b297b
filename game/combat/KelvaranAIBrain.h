#pragma once

#include "engine/Component.h"
#include "game/combat/CharacterBasicStat.h"

namespace Kelvaran::Core {

// What a character asks of its brain (the enemy, player-hero and training-dummy brains derive from
// it): set up from the stat record at a spawn, then started, stopped, paused and resumed.
class KelvaranAIBrain : public Engine::Component {
public:
    virtual void SetAIBrain(const CharacterBasicStat& basicStat) = 0;
    virtual void StartBrain() = 0;
    virtual void StopBrain() = 0;
    virtual void PauseBrain() = 0;
    virtual void ResumeBrain() = 0;
};

}  // namespace Kelvaran::Core
