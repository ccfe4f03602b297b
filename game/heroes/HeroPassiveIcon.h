#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

// One tier badge of the hero detail: the level a tier needs, marked once the hero has reached it.
class HeroPassiveIcon : public Engine::Component {
public:
    int32_t iconTier = 0;
    Engine::Handle<Engine::Image> tierBackgroundImage;
    Engine::Handle<Engine::GameObject> activatedObj;
    Engine::Handle<Engine::Text> levelText;

    static HeroPassiveIcon& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor);

    void InitIcon(int32_t tier);
    void UpdateIcon(int32_t currentTier);
};

}  // namespace Kelvaran::Core
