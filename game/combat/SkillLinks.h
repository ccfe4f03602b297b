#pragma once

#include <cstdint>
#include <functional>

#include "game/frame/SynergyAttribute.h"

namespace Kelvaran::Core {

// What the skills and hits ask of the party screens: the class whose synergy is at its top step
// (the Assassin doubles some hits; empty: All) and the skill dock's damage factor of a skill set
// (empty: 1). The battle scene links them to the synergy manager and the skill dock.
struct SkillLinks {
    std::function<SynergyAttribute()> maxSynergyClass;
    std::function<double(int32_t skillSetNum)> skillSetDamageDelta;

    static SkillLinks& Current();

    template <class F>
    void VisitLinks(F&& f) const {
        f("maxSynergyClass", maxSynergyClass);
        f("skillSetDamageDelta", skillSetDamageDelta);
    }

    double SkillSetDamageDelta(int32_t setNum) const { return skillSetDamageDelta ? skillSetDamageDelta(setNum) : 1.0; }
    SynergyAttribute MaxSynergyClass() const { return maxSynergyClass ? maxSynergyClass() : SynergyAttribute::All; }
};

}  // namespace Kelvaran::Core
