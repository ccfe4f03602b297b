#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/common/COLOR_PRESET.h"
#include "game/common/PropertyType.h"
#include "game/holdings/PropertyIcon.h"

namespace Kelvaran::Core {

// One row of the upgrade result: the item's icon with its level before and after.
class UpgradeResultIndex : public Engine::Component {
public:
    Engine::Handle<PropertyIcon> propertyIcon;
    Engine::Handle<Engine::Text> prevLevelText, resultLevelText;
    Engine::Handle<Engine::TweenAnimation> anim;

    static constexpr Engine::Vector2 kSize{860, 130};
    // The colour of what an upgrade raised to.
    static constexpr Engine::Color kRaisedColour = COLOR_PRESET::KELVARAN_COLOR_POISON[3];

    // The result list's layout puts the row in its place.
    static UpgradeResultIndex& Build(Engine::Transform& parent, const std::string& name);

    virtual void SetIndex(PropertyType type, int32_t propertyIdx, const std::string& prevLevelStr,
                          const std::string& resultLevelStr);
    virtual void SpeedUpAnimation();
    virtual void ResetAnimationSpeed();
};

}  // namespace Kelvaran::Core
