/*
 * Builds a capsule from a box and two circles under one collider, or from a single circle when it
 * is too short.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>

namespace Engine {

void CapsuleCollider2D::setSize(Vector2 value) {
    if (size_ == value) return;
    size_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D value) {
    if (direction_ == value) return;
    direction_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(Vector2 center, Vector2 scale, Shapes& out) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    // A negative size counts by its absolute value; the floor keeps the radius at 0.001 or more.
    float width = std::max(0.002f, std::abs(size_.x) * scale.x);
    float height = std::max(0.002f, std::abs(size_.y) * scale.y);
    float across = vertical ? width : height;
    float along = vertical ? height : width;
    float radius = across * 0.5f;
    // A vertical 0.5 by 1 at scale 1 gives radius 0.25 and half 0.25.
    float half = along * 0.5f - radius;  // from the centre to each end circle's centre

    auto circleAt = [&](float along) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = radius;
        circle->m_p.Set(center.x + (vertical ? 0.0f : along), center.y + (vertical ? along : 0.0f));
        out.push_back(std::move(circle));
    };
    // With no straight part left, half is near zero or negative and cannot size a box: vertical, 1
    // wide by 0.5 high gives -0.25.
    if (half < 0.001f) {
        circleAt(0.0f);
        return;
    }
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(vertical ? radius : half, vertical ? half : radius, b2Vec2(center.x, center.y), 0.0f);
    out.push_back(std::move(box));
    circleAt(-half);
    circleAt(half);
}

}  // namespace Engine
