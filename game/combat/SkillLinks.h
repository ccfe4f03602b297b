#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/KelvaranSkill.h"
#include "game/common/SkillType.h"
#include "game/common/SynergyAttribute.h"

namespace Kelvaran::Core {

// What the skills, their casters and hits ask of the party screens: the synergy manager's max
// synergies and the skill dock's sets, records, cooldowns and bans. The scene links each to its
// owner; a link left empty is skipped, and values read through one are the neutral ones below.
struct SkillLinks {
    // Synergy manager: the class and the element at their top step (All when absent; the class also
    // picks the leader's aura) and the max-element button's cooldown dimming (1 full, 0 ready).
    std::function<SynergyAttribute()> maxSynergyClass;
    std::function<SynergyAttribute()> maxSynergyElem;
    std::function<void(float ratio)> updateMaxElemCooldownDimming;

    // Skill dock.
    std::function<double(int32_t skillSetNum)> skillSetDamageDelta;  // 1 when absent
    // The dock's record of a skill index (1..24) of that kind; none for an index it lacks.
    std::function<std::optional<KelvaranSkill>(SkillType type, int32_t skillIdx)> dockSkill;
    // The skill indices a set holds, in slot order, blanks left out.
    std::function<std::vector<int32_t>(SkillType type, int32_t set)> equippedSkillIndices;
    std::function<bool(int32_t set)> canUseBasicSkill;  // true when absent
    // Active sets in ascending order that hold skills, are not banned and are off cooldown.
    std::function<std::vector<int32_t>()> availableActiveSkillNums;
    // The set's end of cooldown at game time + cooldown; the dock shows the countdown.
    std::function<void(SkillType type, int32_t set, float cooldown)> triggerCooldown;
    std::function<void(int32_t set)> banActiveSkillSlot;
    std::function<void(int32_t set)> unBanActiveSkillSlot;
    // The active set's entry marks the set casting now.
    std::function<void(int32_t set, bool shown)> showActiveSetFocus;

    static SkillLinks& Current();


    double SkillSetDamageDelta(int32_t setNum) const { return skillSetDamageDelta ? skillSetDamageDelta(setNum) : 1.0; }
    SynergyAttribute MaxSynergyClass() const { return maxSynergyClass ? maxSynergyClass() : SynergyAttribute::All; }
    SynergyAttribute MaxSynergyElem() const { return maxSynergyElem ? maxSynergyElem() : SynergyAttribute::All; }
    std::optional<KelvaranSkill> DockSkill(SkillType type, int32_t idx) const {
        return dockSkill ? dockSkill(type, idx) : std::nullopt;
    }
    std::vector<int32_t> EquippedSkillIndices(SkillType type, int32_t set) const {
        return equippedSkillIndices ? equippedSkillIndices(type, set) : std::vector<int32_t>{};
    }
    bool CanUseBasicSkill(int32_t set) const { return !canUseBasicSkill || canUseBasicSkill(set); }
    std::vector<int32_t> AvailableActiveSkillNums() const {
        return availableActiveSkillNums ? availableActiveSkillNums() : std::vector<int32_t>{};
    }

    template <class F>
    void VisitLinks(F&& f) const {
        f("maxSynergyClass", maxSynergyClass);
        f("maxSynergyElem", maxSynergyElem);
        f("updateMaxElemCooldownDimming", updateMaxElemCooldownDimming);
        f("skillSetDamageDelta", skillSetDamageDelta);
        f("dockSkill", dockSkill);
        f("equippedSkillIndices", equippedSkillIndices);
        f("canUseBasicSkill", canUseBasicSkill);
        f("availableActiveSkillNums", availableActiveSkillNums);
        f("triggerCooldown", triggerCooldown);
        f("banActiveSkillSlot", banActiveSkillSlot);
        f("unBanActiveSkillSlot", unBanActiveSkillSlot);
        f("showActiveSetFocus", showActiveSetFocus);
    }
};

}  // namespace Kelvaran::Core
