#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "game/combat/CharacterBasicStat.h"

namespace Kelvaran::Core {

// What a character asks of its hero special (the gauge and the special fire derive from it).
class KelvaranHeroSpecial : public Engine::Component {
public:
    // partyPos -1 for the leader, 0 and 1 for the followers.
    virtual void StartSpecialRoutine(const CharacterBasicStat& basicStat, int32_t heroIdx, int32_t partyPos) = 0;
    virtual void StopSpecialRoutine() = 0;
};

}  // namespace Kelvaran::Core
