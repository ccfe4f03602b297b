#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/common/SynergyAttribute.h"
#include "game/holdings/SynergyIcon.h"

namespace Kelvaran::Core {

// One row of the synergy strip and of the preset screens: the attribute's icon and count, drawn at
// half opacity while no step is reached.
class SynergyIndex : public Engine::Component {
public:
    static constexpr float kInactiveAlpha = 0.5f;

    Engine::Handle<Engine::Text> synergyCountText;
    Engine::Handle<SynergyIcon> synergyIcon;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;

    static SynergyIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                               Engine::Vector2 size);

    // nextCount, the next threshold, is not shown.
    void SetSynergyIndex(SynergyAttribute attribute, Engine::Color frameColor, int32_t currentCount, int32_t nextCount,
                         int32_t currentStep);
};

}  // namespace Kelvaran::Core
