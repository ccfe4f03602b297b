#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {

class SpriteLibraryAsset;

// Shows the sprite of one category and label of the nearest SpriteLibrary (this object or a parent)
// on this object's SpriteRenderer, again whenever the label or the library's set changes.
class SpriteResolver : public Component {
public:
    const std::string& category() const { return category_; }
    const std::string& label() const { return label_; }
    void SetCategoryAndLabel(std::string category, std::string label);
    // Puts the sprite on the renderer now; false (renderer left as it is) when it cannot be found.
    bool ResolveSpriteToSpriteRenderer();

    void LateUpdate() override;

private:
    std::string category_;
    std::string label_;
    const SpriteLibraryAsset* resolvedFrom_ = nullptr;
};

}  // namespace Engine
