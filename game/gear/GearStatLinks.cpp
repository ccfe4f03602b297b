/*
 * Compares stats taken before a gear change with a fresh reading and reports the differences
 * through the linked callbacks. The caller takes the first snapshot before the change; ShowGaps
 * and ShowUpgradeGaps read the second themselves.
 */
#include "game/gear/GearStatLinks.h"

#include <cmath>

namespace Kelvaran::Core {

bool GearStatLinks::ShowPowerAndHealthGaps(const GearStatSnapshot& before, const GearStatSnapshot& after) const {
    if (BigDecimal::Compare(before.battlePower, after.battlePower) != 0 && showGapInfo) {
        showGapInfo(before.battlePower, after.battlePower, GapInfoType::BattlePower, 0);
    }
    // Kept apart from the notice, so the health ratio can be restored even when no notice is
    // linked.
    const bool healthChanged = BigDecimal::Compare(before.maxHealth, after.maxHealth) != 0;
    if (healthChanged && showGapInfo) showGapInfo(before.maxHealth, after.maxHealth, GapInfoType::MaxHealth, 0);
    return healthChanged;
}

void GearStatLinks::ShowGaps(const GearStatSnapshot& before) const {
    const GearStatSnapshot after = Take();
    ShowPowerAndHealthGaps(before, after);
    if (!showGapInfo) return;
    for (int32_t attribute = 1; attribute < GearStatSnapshot::kSynergyAttributeCount; ++attribute) {
        const double was = before.synergy[static_cast<size_t>(attribute)];
        const double now = after.synergy[static_cast<size_t>(attribute)];
        // A stat going from 1.0 to 1.0005 stays below the threshold and shows nothing.
        if (std::abs(now - was) >= kSynergyGapThreshold) {
            showGapInfo(BigDecimal(was), BigDecimal(now), GapInfoType::SynergyPower, attribute);
        }
    }
}

void GearStatLinks::ShowUpgradeGaps(const GearStatSnapshot& before, std::optional<double> healthRatio) const {
    // The gaps call stands leftmost so that it runs in any case; behind healthRatio it would be
    // skipped whenever no ratio was noted.
    if (ShowPowerAndHealthGaps(before, Take()) && healthRatio && restorePlayerHealthRatio) {
        restorePlayerHealthRatio(*healthRatio);
    }
}

}  // namespace Kelvaran::Core
