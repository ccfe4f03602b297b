#pragma once

#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Kelvaran::Core {

// Copies the sprite that the figure's (hidden) animated sprite renderer shows to a UI image.
class UICharacterAnimationEvent : public Engine::Component {
public:
    Engine::Handle<Engine::Image> targetImage;
    // The hidden renderer the animation drives (on this object).
    Engine::Handle<Engine::SpriteRenderer> hiddenRenderer;

    void OnCreate() override;

    // Called by the animation at every sprite change.
    void OnSpriteChanged();
};

}  // namespace Kelvaran::Core
