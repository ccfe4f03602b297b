#pragma once

#include <functional>

#include "game/frame/SynergyAttribute.h"

namespace Kelvaran::Core {

// What the skills and hits ask of the party screens: the class whose synergy is at its top step
// (the Assassin doubles some hits). The battle scene links it to the synergy manager; empty: All.
struct SkillLinks {
    std::function<SynergyAttribute()> maxSynergyClass;

    static SkillLinks& Current();

    SynergyAttribute MaxSynergyClass() const { return maxSynergyClass ? maxSynergyClass() : SynergyAttribute::All; }
};

}  // namespace Kelvaran::Core
