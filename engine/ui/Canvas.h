#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

class GameObject;

// The root of a UI tree. Canvases are drawn and hit-tested by sorting order (higher on top);
// a nested canvas keeps its parent's order unless it overrides the sorting.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The order that decides what lies on top.
    int EffectiveSortingOrder() const;
    bool isRootCanvas() const;

    // The nearest canvas at or above the object, or nullptr.
    static Canvas* Of(const GameObject& object);
    // A root canvas object spanning the screen, its box from (0,0) to `size`.
    static GameObject& CreateScreenCanvas(class Scene& scene, const std::string& name, Vector2 size, int order = 0);
};

}  // namespace Engine
