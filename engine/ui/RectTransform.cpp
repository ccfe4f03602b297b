/*
 * Turns anchors, pivot, size and scale into boxes, computed afresh on each call with nothing
 * cached, so a change to an ancestor's box shows at the next query. A box's size comes from its
 * parent's through RectIn and its pivot point through PivotIn; LayoutInCanvas chains both from the
 * root down and adds scale. Ancestors without a RectTransform are skipped, so their scale and
 * position do not count.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {


RectTransform* RectTransform::parentRect() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject().GetComponent<RectTransform>()) return r;
    return nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    // A box anchored to a point takes nothing from its parent's size (the anchor span is zero), so
    // most boxes skip the walk up to the root that the parent's own box would cost.
    if (anchorMin == anchorMax) return Rect{};
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const { return RectIn(ParentLocalRect()); }

// The corner is measured from the pivot: anchors 0 to 1 with sizeDelta.x -20 in a parent 200 wide
// give w = 180, and pivot 0.5 puts x at -90.
Rect RectTransform::RectIn(const Rect& parent) const {
    float w = (anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x;
    float h = (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y;
    return Rect{-pivot.x * w, -pivot.y * h, w, h};
}

// Finds the pivot's place within the anchored span, in the parent's space: a parent at x -100 and
// 200 wide, with anchors 0 and 1 and pivot 0.5, gives 0 before anchoredPosition is added.
Vector2 RectTransform::PivotIn(const Rect& parent) const {
    Vector2 aMin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vector2 aMax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    return Vector2{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y} + anchoredPosition;
}

RectTransform::Layout RectTransform::LayoutInCanvas() const {
    Layout parent;
    // The recursion ends at a root, where the default Layout serves as parent: an empty box at the
    // origin with scale 1.
    if (RectTransform* p = parentRect()) parent = p->LayoutInCanvas();
    Vector2 local = PivotIn(parent.rect);
    Vector2 scale = transform().localScale;
    return Layout{RectIn(parent.rect),
                  Frame{Vector2{parent.frame.origin.x + parent.frame.scale.x * local.x,
                                parent.frame.origin.y + parent.frame.scale.y * local.y},
                        Vector2{parent.frame.scale.x * scale.x, parent.frame.scale.y * scale.y}}};
}

Rect RectTransform::WorldRect() const {
    const Layout layout = LayoutInCanvas();
    const Frame& f = layout.frame;
    const Rect& local = layout.rect;
    float x0 = f.origin.x + f.scale.x * local.x, x1 = f.origin.x + f.scale.x * (local.x + local.width);
    float y0 = f.origin.y + f.scale.y * local.y, y1 = f.origin.y + f.scale.y * (local.y + local.height);
    // A negative scale swaps the corners, so they are sorted to keep the width and height from
    // going negative.
    return Rect{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Vector2 RectTransform::WorldScale() const {
    // As LayoutInCanvas's frame, without laying out the boxes.
    Vector2 scale = transform().localScale;
    for (const RectTransform* p = parentRect(); p; p = p->parentRect())
        scale = Vector2{scale.x * p->transform().localScale.x, scale.y * p->transform().localScale.y};
    return scale;
}

void RectTransform::Stretch() {
    anchorMin = Vector2{0.0f, 0.0f};
    anchorMax = Vector2{1.0f, 1.0f};
    sizeDelta = Vector2{};
    anchoredPosition = Vector2{};
}

// Solves RectIn for sizeDelta: size 150 with anchors 0 to 1 in a parent 200 wide stores -50. With
// such stretched anchors, a later resize of the parent still changes the box.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect parent = ParentLocalRect();
    if (horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.height;
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

}  // namespace Engine
