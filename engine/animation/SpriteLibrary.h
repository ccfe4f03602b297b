#pragma once

#include <memory>

#include "engine/animation/SpriteLibraryAsset.h"
#include "engine/core/Component.h"

namespace Engine {

// The sprite set an object (and its children's resolvers) draws from.
class SpriteLibrary : public Component {
public:
    const std::shared_ptr<const SpriteLibraryAsset>& spriteLibraryAsset() const { return asset_; }
    // Resolvers below pick the new set up in their next late update.
    void setSpriteLibraryAsset(std::shared_ptr<const SpriteLibraryAsset> asset) { asset_ = std::move(asset); }

private:
    std::shared_ptr<const SpriteLibraryAsset> asset_;
};

}  // namespace Engine
