#pragma once

#include <cstdint>
#include <vector>

#include "game/common/SkillType.h"
#include "game/common/SynergyAttribute.h"

namespace Kelvaran::Core {

// One collectible skill of the skill dock ("SB_005", "SA_012") and the skill-table row it fires.
struct KelvaranIdleSkill {
    SkillType skillType = SkillType::BasicSkill;
    int32_t tier = 0;
    int32_t index = 0;             // the number after "_" of its id
    int32_t mappedSkillIndex = 0;  // skill id of the definition it fires
    std::vector<SynergyAttribute> attributes;

    friend bool operator==(const KelvaranIdleSkill&, const KelvaranIdleSkill&) = default;
};

}  // namespace Kelvaran::Core
