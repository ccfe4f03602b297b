#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/common/PropertyType.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardIcon.h"

namespace Kelvaran::Core {

// One row of an odds list: number, icon, name and chance.
class SummonProbIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Text> numberText;
    Engine::Handle<RewardIcon> propertyIcon;
    Engine::Handle<Engine::Text> propertyText;
    Engine::Handle<Engine::Text> probabilityText;

    // delta x 100 x the table's chance of that entry.
    void SetIndex(int32_t number, PropertyType type, int32_t idx, int32_t summonLevel, float delta);
    // The chance of the rune's whole tier.
    void SetIndexRune(int32_t number, int32_t runeIdx, int32_t summonLevel, float delta);
    void SetIndexSimple(const Reward& reward, float prob);

    // "PERCENT_N" with the chance in percent, "#,0.###".
    static std::string PercentText(double percent, std::string_view pattern = "#,0.###");
};

}  // namespace Kelvaran::Core
