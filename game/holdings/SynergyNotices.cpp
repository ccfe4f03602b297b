#include "game/holdings/SynergyNotices.h"

#include <cmath>

#include "game/holdings/HoldingsLinks.h"

namespace Kelvaran::Core {

SynergyNotices::SynergyNotices() : _before(KelvaranSpecManager::Instance().synergyAttributeStats) {}

void SynergyNotices::Show() const {
    const auto& gap = HoldingsLinks::Current().showSynergyPowerGap;
    if (!gap) return;
    const auto& after = KelvaranSpecManager::Instance().synergyAttributeStats;
    for (size_t i = 1; i < after.size(); ++i) {
        if (std::abs(after[i] - _before[i]) >= 0.001) {
            gap(static_cast<int32_t>(i), BigDecimal(_before[i]), BigDecimal(after[i]));
        }
    }
}

}  // namespace Kelvaran::Core
