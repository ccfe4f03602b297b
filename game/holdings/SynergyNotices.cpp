/*
 * Copies the synergy stats on construction and, in Show, compares that copy with the manager's
 * current values, so the object has to be built before the change and shown after it.
 */
#include "game/holdings/SynergyNotices.h"

#include <cmath>

#include "game/holdings/HoldingsLinks.h"

namespace Kelvaran::Core {

SynergyNotices::SynergyNotices() : _before(KelvaranSpecManager::Instance().synergyAttributeStats) {}

SynergyNotices::SynergyNotices(std::vector<SynergyAttribute> only)
    : _before(KelvaranSpecManager::Instance().synergyAttributeStats), _only(std::move(only)) {}

void SynergyNotices::Show() const {
    const auto& gap = HoldingsLinks::Current().showSynergyPowerGap;
    if (!gap) return;
    const auto& after = KelvaranSpecManager::Instance().synergyAttributeStats;
    const auto notice = [&](size_t i) {
        // Index 0 is passed over even when listed explicitly, and the bounds check stops a listed
        // value from reading past the array. A move from 1.5 to 1.5004 stays silent.
        if (i >= 1 && i < after.size() && std::abs(after[i] - _before[i]) >= 0.001)
            gap(static_cast<int32_t>(i), BigDecimal(_before[i]), BigDecimal(after[i]));
    };
    if (_only.empty()) {
        for (size_t i = 1; i < after.size(); ++i) notice(i);
    } else {
        for (SynergyAttribute attribute : _only) notice(static_cast<size_t>(attribute));
    }
}

}  // namespace Kelvaran::Core
