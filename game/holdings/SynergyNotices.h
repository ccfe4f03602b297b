#pragma once

#include <array>

#include "game/holdings/KelvaranSpecManager.h"

namespace Kelvaran::Core {

// Taken before an equip or a removal; afterwards shows a gap notice for every synergy attribute
// (All excepted) whose power moved by 0.001 or more.
class SynergyNotices {
public:
    SynergyNotices();
    void Show() const;

private:
    std::array<double, KelvaranSpecManager::kSynergyAttributeCount> _before{};
};

}  // namespace Kelvaran::Core
