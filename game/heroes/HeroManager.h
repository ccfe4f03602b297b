#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/SynergyAttribute.h"
#include "game/holdings/SpecBuff.h"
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

    // The character table and the roster header; levels and copies come from the holdings.
    struct Services {
        // Element first, then class, as the hero's stat record lists them.
        std::function<std::vector<SynergyAttribute>(int32_t heroIdx)> getHeroAttributes;
        std::function<int32_t(int32_t heroIdx)> getHeroPoolNumber;  // 0: in no summon pool
        std::function<std::string()> getNickName;
        std::function<void(const std::string& text)> setHeroesTotalLevelText;
    };

    void OnCreate() override;
    void SetServices(Services services) { services_ = std::move(services); }

    int32_t heroesTotalLevel = 0;
    std::vector<int32_t> heroesTotalLevelEachAttribute;
    std::vector<int32_t> heroesCountEachAttribute;
    std::vector<int32_t> heroesPerSummonPool;
    // Entry k: copies spent from level 1 up to level k + 1.
    std::vector<int32_t> heroesExpPartialSumList;
    int32_t heroMaxExp = 0;

    // Copies to go from level to level + 1.
    static int32_t GetAmountToLevelUp(int32_t level);
    // 0.2 + 0.01 x (max(1, level) - 1).
    static float GetAttributePower(int32_t level);
    // Copies spent on levels plus copies held.
    int32_t GetHeroCurrentTotalExp(int32_t heroIdx) const;

    void UpdateHeroesTotalLevel();
    void RecalculateTotalLevelsPerAttribute();
    void RecalculateCountsPerAttribute();
    void ReCalculateHeroesPerSummonPoolCount();

    // One SynergyAttributeCount +1 per attribute of the hero, element first.
    std::vector<SpecBuff> GetLeaderEffectSpecBuffs(int32_t heroIdx) const;
    // The tier passive of the hero at that level (one modifier).
    std::vector<SpecBuff> GetCurrentHeroPassiveSpecBuffs(int32_t heroIdx, int32_t level) const;
    // The hero's attribute specs with each value the attribute power of that level; empty (logged)
    // for a hero the table has no specs for.
    std::vector<SpecBuff> GetCurrentHeroAttributePassiveSpecBuffs(int32_t heroIdx, int32_t heroLevel) const;

    // The party leader's effect in the stat hub under "LEADER_EFFECT", then its best synergy again.
    void ApplyLeaderEffect();
    void ReApplyLeaderMaxSynergy();

private:
    static int32_t Level(int32_t heroIdx);
    std::vector<SynergyAttribute> Attributes(int32_t heroIdx) const;

    Services services_;
};

}  // namespace Kelvaran::Core
