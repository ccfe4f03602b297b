/*
 * Turns a box size into one Box2D polygon, rebuilt at the world's next sync after a change.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>

namespace Engine {

void BoxCollider2D::setSize(Vector2 value) {
    if (size_ == value) return;
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(Vector2 center, Vector2 scale, Shapes& out) const {
    auto box = std::make_unique<b2PolygonShape>();
    // Half extents: size 2 at scale 3 gives 3; the floor keeps a zero size from making a flat
    // polygon.
    float hx = std::max(0.001f, size_.x * scale.x * 0.5f);
    float hy = std::max(0.001f, size_.y * scale.y * 0.5f);
    box->SetAsBox(hx, hy, b2Vec2(center.x, center.y), 0.0f);
    out.push_back(std::move(box));
}

}  // namespace Engine
