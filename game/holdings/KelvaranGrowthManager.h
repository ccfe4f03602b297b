#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/holdings/GrowthCategory.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The levels of the eleven gold-growth stats; each level above 0 is one stat modifier in the stat hub
// under "GROWTH_" and the growth index in two digits: spec value x specMultiplier^L x L.
class KelvaranGrowthManager : public Wrenfold::Tools::WFSingleton<KelvaranGrowthManager> {
public:
    static constexpr int32_t kGrowthCount = 11;

    std::vector<int32_t> growthLevelList;  // place n: growth stat n; place 0 unused

    KelvaranGrowthManager();
    void OnCreate() override;

    virtual int32_t GetGrowthLevel(int32_t growthIdx) const;
    // Stores the level (clamped to 0 and the stat's maximum); with applySpec rewrites the stat's
    // modifier; with isTrigger raises ModifyGrowthLevel with the growth index, which saves it.
    virtual void SetGrowthLevel(int32_t growthIdx, int32_t level, bool applySpec, bool isTrigger);
    // Twelve zeros, then every index 1 to 11 inside the list with applySpec.
    virtual void SetGrowthLevel(const std::vector<int32_t>& levels, bool isTrigger);
    virtual std::vector<int32_t> GetEmptyGrowthLevelList() const;

    // "GR_" or "TR_" and the index in three digits.
    static std::string GetGrowthIdByIdx(GrowthCategory growthCategory, int32_t idx);
    static std::string GetGrowthBuffKey(int32_t growthIdx);
};

}  // namespace Kelvaran::Core
