#pragma once

#include <array>
#include <vector>

#include "game/holdings/KelvaranSpecManager.h"

namespace Kelvaran::Core {

// Taken before an equip or a removal; afterwards shows a gap notice for every synergy attribute
// (All excepted), or for each of the listed ones, whose power moved by 0.001 or more.
class SynergyNotices {
public:
    SynergyNotices();
    explicit SynergyNotices(std::vector<SynergyAttribute> only);
    void Show() const;

private:
    std::array<double, KelvaranSpecManager::kSynergyAttributeCount> _before{};
    std::vector<SynergyAttribute> _only;
};

}  // namespace Kelvaran::Core
