/*
 * Gives a picture its sprite set or animator controller by name through two shared links. Both
 * methods stop if the named asset is already in place or the link is empty, and assign only what
 * the lookup really returned.
 */
#include "game/ui/UIAnimationAssets.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"

namespace Kelvaran::Core {

void UIAnimationAssets::DressLibrary(Engine::SpriteLibrary& library, std::string_view name) {
    if (const auto& current = library.spriteLibraryAsset(); current && current->name() == name) return;
    if (!spriteLibrary) return;
    if (auto asset = spriteLibrary(name)) library.setSpriteLibraryAsset(std::move(asset));
}

void UIAnimationAssets::DressAnimator(Engine::Animator& animator, std::string_view name) {
    if (const auto& current = animator.controller(); current && current->name() == name) return;
    if (!animatorController) return;
    if (auto controller = animatorController(name)) animator.SetController(std::move(controller));
}

}  // namespace Kelvaran::Core
