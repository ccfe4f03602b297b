#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/common/SynergyAttribute.h"
#include "game/holdings/SynergyIcon.h"
#include "game/common/SpecBuff.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The rules of the hero roster: level costs, invested experience, attribute power, the leader's
// effect and the roster-wide totals. Levels and copies live in the holdings; the totals are
// recomputed only when a caller asks.
class HeroManager : public Wrenfold::Tools::WFSingleton<HeroManager> {
public:
    static constexpr std::string_view kLeaderEffectKey = "LEADER_EFFECT";
    static constexpr int32_t kAttributeEntries = 20;  // one per SynergyAttribute value, plus one
    static constexpr int32_t kSummonPoolEntries = 7;  // pools 1..6, entry 0 unused

    void OnCreate() override;

    int32_t heroesTotalLevel = 0;
    std::vector<int32_t> heroesTotalLevelEachAttribute;
    std::vector<int32_t> heroesCountEachAttribute;
    std::vector<int32_t> heroesPerSummonPool;
    // Entry k: copies spent from level 1 up to level k + 1.
    std::vector<int32_t> heroesExpPartialSumList;
    int32_t heroMaxExp = 0;
    // The battle HUD's max-synergy badges of the element and the class, shown by the synergy manager.
    Engine::Handle<Engine::GameObject> elemMaxSynergyIconWrapper, classMaxSynergyIconWrapper;
    Engine::Handle<SynergyIcon> elemMaxSynergyIcon, classMaxSynergyIcon;

    // Copies to go from level to level + 1.
    static int32_t GetAmountToLevelUp(int32_t level);
    // 0.2 + 0.01 x (max(1, level) - 1).
    static float GetAttributePower(int32_t level);
    // Copies spent on levels plus copies held.
    int32_t GetHeroCurrentTotalExp(int32_t heroIdx) const;

    // The total and the roster's header: the nickname and "HEROES_TOTAL_LEVEL".
    void UpdateHeroesTotalLevel();
    // These two read each hero's element and class from its roster cell, so the roster is built first.
    void RecalculateTotalLevelsPerAttribute();
    void RecalculateCountsPerAttribute();
    void ReCalculateHeroesPerSummonPoolCount();

    // One SynergyAttributeCount +1 per attribute of the hero's stat record, element first.
    std::vector<SpecBuff> GetLeaderEffectSpecBuffs(int32_t heroIdx) const;
    // The tier passive of the hero at that level (one modifier).
    std::vector<SpecBuff> GetCurrentHeroPassiveSpecBuffs(int32_t heroIdx, int32_t level) const;
    // The hero's attribute specs with each value the attribute power of that level; empty (logged)
    // for a hero the table has no specs for.
    std::vector<SpecBuff> GetCurrentHeroAttributePassiveSpecBuffs(int32_t heroIdx, int32_t heroLevel) const;

    // The party leader's effect in the stat hub under "LEADER_EFFECT", then its best synergy again.
    void ApplyLeaderEffect();
    void ReApplyLeaderMaxSynergy();

    // Element then class of the hero's stat record; empty for an index the table lacks.
    static std::vector<SynergyAttribute> GetHeroAttributes(int32_t heroIdx);

private:
    static int32_t Level(int32_t heroIdx);
    // The element and class the hero's roster cell holds.
    static std::vector<SynergyAttribute> CellAttributes(int32_t heroIdx);
};

}  // namespace Kelvaran::Core
