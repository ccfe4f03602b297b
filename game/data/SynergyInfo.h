#pragma once

#include <cstdint>
#include <vector>

#include "game/data/SynergyStep.h"

namespace Kelvaran::Core {

// The synergy of one SynergyAttribute (its row position in the synergy table).
struct SynergyInfo {
    int32_t synergyID = 0;
    std::vector<SynergyStep> synergySteps;  // in table order

    friend bool operator==(const SynergyInfo&, const SynergyInfo&) = default;
};

}  // namespace Kelvaran::Core
