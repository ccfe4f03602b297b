#pragma once

#include <cstdint>
#include <utility>

#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// One hit: who owns it, how critical it was (only above 0 or not matters) and its amount.
struct Damage {
    KelvaranCharacter* instigator = nullptr;
    int32_t criticalLevel = 0;
    BigDecimal amount;

    Damage() = default;
    Damage(KelvaranCharacter* who, int32_t level, BigDecimal value)
        : instigator(who), criticalLevel(level), amount(std::move(value)) {}
};

}  // namespace Kelvaran::Core
