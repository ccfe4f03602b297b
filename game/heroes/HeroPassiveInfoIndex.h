#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/heroes/HeroPassiveIcon.h"

namespace Kelvaran::Core {

// One row of the hero detail's tier-passive list: the tier's badge and what its passive gives,
// lit once reached and marked at the hero's current tier.
class HeroPassiveInfoIndex : public Engine::Component {
public:
    Engine::Handle<HeroPassiveIcon> heroPassiveIcon;
    Engine::Handle<Engine::Text> commentText;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::GameObject> appliedObj;

    static HeroPassiveInfoIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor);

    void InitIndex(int32_t tier);
    void UpdateIndex(int32_t heroIdx, int32_t currentTier);
};

}  // namespace Kelvaran::Core
