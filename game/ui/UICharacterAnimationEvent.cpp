#include "game/ui/UICharacterAnimationEvent.h"

#include "engine/core/GameObject.h"

namespace Kelvaran::Core {

void UICharacterAnimationEvent::OnCreate() {
    if (hiddenRenderer) return;
    Engine::SpriteRenderer* renderer = gameObject().GetComponent<Engine::SpriteRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<Engine::SpriteRenderer>();
    renderer->color.a = 0.0f;  // only the UI copy shows
    hiddenRenderer = renderer;
}

void UICharacterAnimationEvent::OnSpriteChanged() {
    Engine::SpriteRenderer* renderer = hiddenRenderer.Get();
    Engine::Image* image = targetImage.Get();
    if (renderer && image) image->spriteName = renderer->sprite;
}

}  // namespace Kelvaran::Core
