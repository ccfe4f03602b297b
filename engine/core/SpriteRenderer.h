#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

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
    // Simple draws the picture once at its own size; Tiled repeats it at its own size over `size`
    // (world units, before the object's scale), a whole number of times, so a small seamless
    // picture can cover a floor.
    enum class DrawMode { Simple, Tiled };
    DrawMode drawMode = DrawMode::Simple;
    Vector2 size;
};

}  // namespace Engine
