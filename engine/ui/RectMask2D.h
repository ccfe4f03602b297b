#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

class GameObject;

// Clips its children to its own box: a touch outside the box never reaches a child, so a folded
// drawer hides (and keeps from taps) whatever lies past its edge.
class RectMask2D : public Component {
public:
    // False when a mask at or above the object leaves the point outside its box.
    static bool Shows(const GameObject& object, Vector2 point);
};

}  // namespace Engine
