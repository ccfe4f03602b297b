#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "game/common/PropertyType.h"
#include "game/common/SummonType.h"
#include "game/holdings/PropertyIcon.h"

namespace Kelvaran::Core {

// One cell of the summon result screen: a collectible's icon, or a rune's look (its sprite on a
// frame of its tier's colour); a tap opens the item's information.
class SummonEntry : public Engine::Component {
public:
    static constexpr int32_t kColumns = 7;
    static constexpr Engine::Vector2 kCellSize{128, 128};

    Engine::Handle<Engine::GameObject> nonPropertyObj;
    Engine::Handle<Engine::Image> nonPropertyFrameImage;
    Engine::Handle<Engine::Image> nonPropertyIcon;
    Engine::Handle<PropertyIcon> propertyIcon;
    std::vector<Engine::Handle<Engine::TweenAnimation>> summonEffectAnimators;
    SummonType summonType = SummonType::Skill;
    PropertyType propertyType = PropertyType::BasicSkill;
    int32_t entryIdx = 0;

    static SummonEntry& Build(Engine::Transform& parent, int32_t position);

    void SetSummonEntry(SummonType type, PropertyType property, int32_t idx);
    // The rune look.
    void SetSummonEntry(SummonType type, int32_t idx);
    void SpeedUpAnimation();
    void OnClickSummonEntry();

private:
    void PlayReveal();
};

}  // namespace Kelvaran::Core
