#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

class GameObject;

// Where a UI object can be seen and touched: the box of its root canvas (the screen), cut by
// every mask at or above it and by the viewport of every scroll view whose content holds it.
// Drawing, the hit test and the UI driver share it, so what lies past a viewport's edge is
// neither drawn nor tapped.
class ClipArea {
public:
    // One cut of the area, outermost first.
    struct Cut {
        Rect box;
        const GameObject* by = nullptr;  // the canvas, mask or scroll view that cuts
        enum class Kind { Canvas, Mask, Viewport } kind = Kind::Canvas;
    };

    static std::vector<Cut> CutsOf(const GameObject& object);
    // Empty (zero size) when nothing of the area is left, or the object is on no canvas.
    static Rect Of(const GameObject& object);
    // The area of every object `parent` holds that has no canvas of its own, but for the objects
    // named apart: a scroll view's viewport or content held there, which the view cuts unlike its
    // siblings (ask Of for those). Lets a walk over many objects ask once per parent.
    struct HeldArea {
        Rect area;
        std::vector<const GameObject*> apart;
    };
    static HeldArea OfHeldBy(const GameObject& parent);
    static bool Shows(const GameObject& object, Vector2 point);
    // The overlap of two boxes, zero-sized where they do not meet.
    static Rect Overlap(const Rect& a, const Rect& b);
    static bool IsEmpty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }
};

// "Canvas/Panel/Row": the names from the scene root down, for messages.
std::string PathOf(const GameObject& object);

}  // namespace Engine
