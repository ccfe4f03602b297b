#include "game/ui/UICharacterAnimationEvent.h"

namespace Kelvaran::Core {

void UICharacterAnimationEvent::OnSpriteChanged() {
    if (Engine::Image* image = targetImage.Get()) image->spriteName = rendererSprite;
}

}  // namespace Kelvaran::Core
