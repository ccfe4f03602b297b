/*
 * Tests a point against the box of every enabled mask from the object itself up to its root, so
 * nested masks clip to the overlap of their boxes.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool RectMask2D::Shows(const GameObject& object, Vector2 point) {
    for (const GameObject* o = &object; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        const auto* mask = o->GetComponent<RectMask2D>();
        if (!mask || !mask->enabled()) continue;
        const auto* rect = o->GetComponent<RectTransform>();
        if (rect && !rect->WorldRect().Contains(point)) return false;
    }
    return true;
}

}  // namespace Engine
