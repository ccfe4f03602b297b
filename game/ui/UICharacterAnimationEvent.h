#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Image.h"

namespace Kelvaran::Core {

// Copies the sprite that the figure's (hidden) animated sprite renderer shows to a UI image.
class UICharacterAnimationEvent : public Engine::Component {
public:
    Engine::Handle<Engine::Image> targetImage;
    // The sprite the hidden renderer currently shows.
    std::string rendererSprite;

    // Called by the animation at every sprite change.
    void OnSpriteChanged();
};

}  // namespace Kelvaran::Core
