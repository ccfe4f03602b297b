/*
 * Looks up a category and label in the nearest library's asset and writes the sprite name to the
 * renderer. A new label resolves at once; LateUpdate catches a changed asset by comparing
 * pointers.
 */
#include "engine/animation/SpriteResolver.h"

#include "engine/animation/SpriteLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"

namespace Engine {

void SpriteResolver::SetCategoryAndLabel(std::string category, std::string label) {
    category_ = std::move(category);
    label_ = std::move(label);
    ResolveSpriteToSpriteRenderer();
}

bool SpriteResolver::ResolveSpriteToSpriteRenderer() {
    SpriteLibrary* library = gameObject().GetComponentInParent<SpriteLibrary>();
    const SpriteLibraryAsset* asset = library ? library->spriteLibraryAsset().get() : nullptr;
    // Recorded before the early returns, so a failed lookup is not repeated every frame but waits
    // for another asset or label.
    resolvedFrom_ = asset;
    auto* renderer = gameObject().GetComponent<SpriteRenderer>();
    if (!asset || !renderer) return false;
    const std::string* sprite = asset->GetSprite(category_, label_);
    if (!sprite) return false;
    renderer->sprite = *sprite;
    return true;
}

void SpriteResolver::LateUpdate() {
    SpriteLibrary* library = gameObject().GetComponentInParent<SpriteLibrary>();
    const SpriteLibraryAsset* asset = library ? library->spriteLibraryAsset().get() : nullptr;
    if (asset != resolvedFrom_) ResolveSpriteToSpriteRenderer();
}

}  // namespace Engine
