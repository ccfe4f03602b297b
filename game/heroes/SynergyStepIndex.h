#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/common/SynergyAttribute.h"
#include "game/holdings/SynergyIcon.h"
#include "game/heroes/SynergyStepStatus.h"

namespace Kelvaran::Core {

// One step row of the synergy detail: the threshold of the max, what the step gives, and whether the
// count sits exactly on it (highlighted) or not (dimmed).
class SynergyStepIndex : public Engine::Component {
public:
    Engine::Handle<SynergyIcon> synergyIcon;
    Engine::Handle<Engine::Text> countText;
    Engine::Handle<Engine::Text> synergyInfoText;
    Engine::Handle<Engine::GameObject> dimmingObj;
    Engine::Handle<Engine::GameObject> activatedObj;
    SynergyStepStatus stepStatus = SynergyStepStatus::NotYet;

    static SynergyStepIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                   Engine::Vector2 size);

    void SetSynergyInfoIndex(SynergyAttribute synergyAttribute, Engine::Color frameColor, const std::string& countStr,
                             const std::string& synergyInfoStr, SynergyStepStatus status);
};

}  // namespace Kelvaran::Core
