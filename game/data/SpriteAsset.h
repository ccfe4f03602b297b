#pragma once

#include <string>

namespace Kelvaran::Core {

// A sprite addressed by name; the drawing back end finds its pixels by folder and name.
struct SpriteAsset {
    std::string folder;  // the sprite folder ("Icons", "Grounds")
    std::string name;

    friend bool operator==(const SpriteAsset&, const SpriteAsset&) = default;
};

}  // namespace Kelvaran::Core
