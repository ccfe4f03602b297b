#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace Kelvaran::Core {

// Copies the sprite that an animated, hidden sprite renderer shows to a UI image. The animator on
// this object plays a state, the sprite set above it gives that state's frame, and each new frame
// goes to the renderer and on to the image. Serves the hero figures and the gap-info icon.
class UICharacterAnimationEvent : public Engine::Component {
public:
    Engine::Handle<Engine::Image> targetImage;
    // The hidden renderer the animation drives (on this object).
    Engine::Handle<Engine::SpriteRenderer> hiddenRenderer;

    void OnCreate() override;
    // A frame of the animation other than the one last seen changes the sprite; while the animator
    // is off (or shows nothing) the image keeps what its owner gave it.
    void LateUpdate() override;

    // Shows `sprite` now (a new pose's first frame); the animation takes over once it moves on
    // from the frame it shows at this moment.
    void ShowNow(const std::string& sprite);

    // Called by the animation at every sprite change.
    void OnSpriteChanged();

private:
    // The frame the animation shows now; empty while it is off or shows nothing.
    std::string AnimatedFrame() const;

    std::string lastFrame_;
};

}  // namespace Kelvaran::Core
