/*
 * Stores a level for each growth stat and passes its effect to the stat hub. The list overload of
 * SetGrowthLevel feeds stored levels one by one into the single one, which clamps, stores,
 * registers the modifier and then raises the event. The spec comes from the growthSpec hook;
 * without it levels are still stored, but no modifier can be built.
 */
#include "game/holdings/KelvaranGrowthManager.h"

#include <cmath>

#include <fmt/format.h>

#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

KelvaranGrowthManager::KelvaranGrowthManager() : growthLevelList(GetEmptyGrowthLevelList()) {}

void KelvaranGrowthManager::OnCreate() {
    WFSingleton::OnCreate();
    growthLevelList = GetEmptyGrowthLevelList();
}

std::vector<int32_t> KelvaranGrowthManager::GetEmptyGrowthLevelList() const {
    return std::vector<int32_t>(kGrowthCount + 1, 0);
}

std::string KelvaranGrowthManager::GetGrowthIdByIdx(GrowthCategory growthCategory, int32_t idx) {
    return fmt::format("{}{:03}", growthCategory == GrowthCategory::Growth ? "GR_" : "TR_", idx);
}

std::string KelvaranGrowthManager::GetGrowthBuffKey(int32_t growthIdx) { return fmt::format("GROWTH_{:02}", growthIdx); }

// An index outside the list, 0 included, reads as level 0 and is not logged.
int32_t KelvaranGrowthManager::GetGrowthLevel(int32_t growthIdx) const {
    if (growthIdx < 1 || growthIdx >= static_cast<int32_t>(growthLevelList.size())) return 0;
    return growthLevelList[static_cast<size_t>(growthIdx)];
}

void KelvaranGrowthManager::SetGrowthLevel(int32_t growthIdx, int32_t level, bool applySpec, bool isTrigger) {
    if (growthIdx < 1 || growthIdx > kGrowthCount) {
        KelvaranTools::LogError(fmt::format("No growth stat {}", growthIdx));
        return;
    }
    const auto& specOf = HoldingsLinks::Current().growthSpec;
    const std::optional<GrowthSpec> spec = specOf ? specOf(growthIdx) : std::nullopt;
    if (level < 0 || (spec && level > spec->maxLevel)) {
        // Without a spec the maximum is unknown, so just the lower bound is applied. The inner max
        // keeps the clamp's bounds in order should maxLevel be negative.
        const int32_t clamped = spec ? std::clamp(level, 0, std::max(0, spec->maxLevel)) : std::max(0, level);
        KelvaranTools::LogError(fmt::format("Growth {} level {} is outside its levels: {}", growthIdx, level, clamped));
        level = clamped;
    }
    growthLevelList[static_cast<size_t>(growthIdx)] = level;
    if (applySpec) {
        KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
        const std::string key = GetGrowthBuffKey(growthIdx);
        if (level <= 0) {
            hub.RemoveBuff(key);
        } else if (!spec) {
            KelvaranTools::LogError(fmt::format("Growth {} has no spec: its modifier is not registered", growthIdx));
        } else {
            // With a multiplier of 1.1, level 2 gives 1.21 x 2 = 2.42 times the spec's value.
            const double factor = std::pow(spec->specMultiplier, level) * level;
            if (!std::isfinite(factor)) {
                KelvaranTools::LogError(fmt::format("Growth {} modifier at level {} is not finite", growthIdx, level));
            } else {
                // Works on a copy, so the spec's base value is not scaled.
                SpecBuff modifier = spec->spec;
                modifier.buffValue = modifier.buffValue * BigDecimal(factor);
                hub.AddBuff(key, {modifier});
            }
        }
    }
    // Raised last, so listeners read the stored level.
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGrowthLevel, std::to_string(growthIdx));
}

void KelvaranGrowthManager::SetGrowthLevel(const std::vector<int32_t>& levels, bool isTrigger) {
    growthLevelList = GetEmptyGrowthLevelList();
    // Place 0 is skipped and surplus entries are ignored.
    for (int32_t idx = 1; idx <= kGrowthCount && idx < static_cast<int32_t>(levels.size()); ++idx) {
        SetGrowthLevel(idx, levels[static_cast<size_t>(idx)], true, isTrigger);
    }
}

}  // namespace Kelvaran::Core
