#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "game/combat/CharacterBasicStat.h"

namespace Kelvaran::Core {

// What a character, a follower and the player manager ask of a hero special (the gauge and the
// special fire derive from it).
class KelvaranHeroSpecial : public Engine::Component {
public:
    // partyPos -1 for the leader, 0 and 1 for the followers.
    virtual void StartSpecialRoutine(const CharacterBasicStat& basicStat, int32_t heroIdx, int32_t partyPos) = 0;
    virtual void StopSpecialRoutine() = 0;
    // The gauge's cooldown before the hub's multipliers: the hero row's spBaseCooldown.
    virtual void SetBaseCooldown(float baseCooldown) = 0;
    // One extra fire now, the gauge untouched (the skill-buff pick-up).
    virtual void FireOneTimeSpecialSkill() = 0;
    // The skill parameters again from the hero's current tier and synergies.
    virtual void UpdateSpecialKelvaranSkill() = 0;
    // Stops the gauge routine and empties the gauge.
    virtual void StopAndResetSpecialGauge() = 0;
    // The gauge bar on or off at once, or fading in.
    virtual void EnableGaugeBar(bool value) = 0;
    virtual void StartShowBarRoutine() = 0;
};

}  // namespace Kelvaran::Core
