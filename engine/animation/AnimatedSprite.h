#pragma once

#include <string>

namespace Engine {

class Animator;
class SpriteLibraryAsset;

// The frame of a sprite set that an animator's current state shows: the state's clip (or else its
// name) is the category, whose frames share the clip's length evenly; a looping clip starts over
// each lap, another holds its last frame. Empty without a state, for a clip of no length or when the
// set has no such category.
class AnimatedSprite {
public:
    static std::string Current(const Animator& animator, const SpriteLibraryAsset& library);
};

}  // namespace Engine
