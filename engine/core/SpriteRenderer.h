#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

// A sprite drawn in the world: what to draw and in which order. Headless runs keep the
// facts only; a renderer back end draws them.
class SpriteRenderer : public Component {
public:
    std::string sprite;  // sprite name, empty for none
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace Engine
