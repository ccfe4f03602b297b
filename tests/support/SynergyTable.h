#pragma once

#include <optional>
#include <vector>

#include "game/data/SynergyInfo.h"

namespace TestSupport {

// A synergy whose steps apply from these counts; step i adds i + 1 to the attribute's damage factor.
inline std::optional<Kelvaran::Core::SynergyInfo> SynergyWithSteps(Kelvaran::Core::SynergyAttribute attribute,
                                                                   const std::vector<int32_t>& counts) {
    using namespace Kelvaran::Core;
    SynergyInfo info;
    for (size_t i = 0; i < counts.size(); ++i) {
        info.synergySteps.push_back(SynergyStep{
            counts[i],
            {SpecBuff{BuffType::SynergyAttribute, static_cast<int32_t>(attribute), 0, BigDecimal(static_cast<int>(i) + 1),
                      SpecBuffCalcType::Add}}});
    }
    return info;
}

}  // namespace TestSupport
