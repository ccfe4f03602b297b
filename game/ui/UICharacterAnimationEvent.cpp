/*
 * LateUpdate reads the animation's current frame, stores it in the hidden renderer and has
 * OnSpriteChanged copy it to the image. ShowNow puts a chosen sprite through the same renderer.
 * Both keep lastFrame_ up to date, and that decides when the animation may write again.
 */
#include "game/ui/UICharacterAnimationEvent.h"

#include "engine/animation/AnimatedSprite.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/core/GameObject.h"

namespace Kelvaran::Core {

void UICharacterAnimationEvent::OnCreate() {
    // A renderer assigned beforehand is kept, its alpha untouched.
    if (hiddenRenderer) return;
    Engine::SpriteRenderer* renderer = gameObject().GetComponent<Engine::SpriteRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<Engine::SpriteRenderer>();
    renderer->color.a = 0.0f;  // only the UI copy shows
    hiddenRenderer = renderer;
}

std::string UICharacterAnimationEvent::AnimatedFrame() const {
    const Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>();
    if (!animator || !animator->isActiveAndEnabled()) return {};
    const Engine::SpriteLibrary* library = gameObject().GetComponentInParent<Engine::SpriteLibrary>();
    if (!library || !library->spriteLibraryAsset()) return {};
    return Engine::AnimatedSprite::Current(*animator, *library->spriteLibraryAsset());
}

void UICharacterAnimationEvent::LateUpdate() {
    std::string frame = AnimatedFrame();
    if (frame.empty() || frame == lastFrame_) return;
    lastFrame_ = frame;
    if (Engine::SpriteRenderer* renderer = hiddenRenderer.Get()) renderer->sprite = std::move(frame);
    OnSpriteChanged();
}

void UICharacterAnimationEvent::ShowNow(const std::string& sprite) {
    // Recorded first, so the next LateUpdate does not overwrite `sprite`: if the animation shows
    // "a", it takes over at "b". With the animator off this stores an empty name, and the first
    // frame afterwards takes over.
    lastFrame_ = AnimatedFrame();
    if (Engine::SpriteRenderer* renderer = hiddenRenderer.Get()) renderer->sprite = sprite;
    OnSpriteChanged();
}

void UICharacterAnimationEvent::OnSpriteChanged() {
    Engine::SpriteRenderer* renderer = hiddenRenderer.Get();
    Engine::Image* image = targetImage.Get();
    if (renderer && image) image->spriteName = renderer->sprite;
}

}  // namespace Kelvaran::Core
