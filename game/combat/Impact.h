/*
 * Bundles what a hit needs to be worked out later: its owner, power, critical values, knockback,
 * buffs and source. Copying it copies the buff list too, so changing one capsule's record leaves
 * the others as they were.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/BuffSpec.h"
#include "game/common/DealingType.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

class KelvaranCharacter;

// One hit record carried by a touch capsule; copied by value into each capsule.
struct Impact {
    Engine::Handle<KelvaranCharacter> owner;
    BigDecimal power;
    double criticalMultiplier = 0.0;
    double criticalChance = 0.0;
    float knockbackPower = 0.0f;
    std::vector<BuffSpec> buffSpecs;
    DealingType dealingType = DealingType::BasicSkill;
    int32_t referenceIdx = 0;
    int32_t elemAttr = 0;  // the hit's element, 0 for none

    Impact() = default;
    // Power and buff specs are taken by value and moved in, so a caller that passes temporaries or
    // moves its own pays for no extra copy.
    Impact(Engine::Handle<KelvaranCharacter> who, BigDecimal hitPower, double critMultiplier, double critChance,
           float knockback, std::vector<BuffSpec> specs, DealingType dealing, int32_t reference, int32_t element)
        : owner(who), power(std::move(hitPower)), criticalMultiplier(critMultiplier), criticalChance(critChance),
          knockbackPower(knockback), buffSpecs(std::move(specs)), dealingType(dealing), referenceIdx(reference),
          elemAttr(element) {}
};

}  // namespace Kelvaran::Core
