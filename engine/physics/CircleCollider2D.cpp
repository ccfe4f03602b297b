/*
 * Turns a radius into one Box2D circle, rebuilt at the world's next sync after a change.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>

namespace Engine {

void CircleCollider2D::setRadius(float value) {
    if (radius_ == value) return;
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(Vector2 center, Vector2 scale, Shapes& out) const {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_p.Set(center.x, center.y);
    // A circle cannot stretch, so the larger axis wins: radius 0.5 at scale (2, 3) gives 1.5.
    circle->m_radius = std::max(0.001f, radius_ * std::max(scale.x, scale.y));
    out.push_back(std::move(circle));
}

}  // namespace Engine
