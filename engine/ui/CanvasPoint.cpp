/*
 * Converts between world points, box pivots and canvas space by comparing a box's size on the
 * canvas with its size in its own units. PlacePivot relies on PivotOf for where the box is now,
 * then shifts it by the difference.
 */
#include "engine/ui/CanvasPoint.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Vector2 CanvasPoint::FromWorld(const Camera& worldCamera, const Canvas& canvas, Vector2 world) {
    const Canvas* root = &canvas;
    while (!root->isRootCanvas()) root = Canvas::Of(root->transform().parent()->gameObject());
    const Rect screen = RectTransform::Of(root->gameObject()).WorldRect();
    const Vector2 point = worldCamera.WorldToScreenPoint(world, Vector2{screen.width, screen.height});
    return Vector2{screen.x + point.x, screen.y + point.y};
}

Vector2 CanvasPoint::PivotOf(const RectTransform& rect) {
    const Rect box = rect.WorldRect();
    const Rect own = rect.rect();
    // The box's own space has the pivot at its origin; map that origin into canvas space.
    const float sx = own.width != 0.0f ? box.width / own.width : 1.0f;
    // A side of zero length gives no ratio, so 1 stands in and avoids a division by zero.
    const float sy = own.height != 0.0f ? box.height / own.height : 1.0f;
    // A box 100 wide with its own x at -50, shown 200 wide from x 300, has its pivot at 300 + 50 *
    // 2 = 400.
    return Vector2{box.x - own.x * sx, box.y - own.y * sy};
}

void CanvasPoint::PlacePivot(RectTransform& rect, Vector2 point) {
    // The parent's scale in canvas space, read from its box (1 at a root).
    Vector2 scale{1.0f, 1.0f};
    if (const RectTransform* parent = rect.parentRect()) {
        const Rect box = parent->WorldRect();
        const Rect own = parent->rect();
        if (own.width != 0.0f) scale.x = box.width / own.width;
        if (own.height != 0.0f) scale.y = box.height / own.height;
    }
    // Under a parent squeezed to nothing no shift could reach the point, so the box stays put.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const Vector2 at = PivotOf(rect);
    // The anchored position is in the parent's units: 20 canvas units under a parent scaled by 2
    // are a shift of 10.
    rect.anchoredPosition = rect.anchoredPosition + Vector2{(point.x - at.x) / scale.x, (point.y - at.y) / scale.y};
}

}  // namespace Engine
