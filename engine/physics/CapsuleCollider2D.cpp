#include "engine/physics/CapsuleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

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

void CapsuleCollider2D::CreateShapes(b2Body& body, Vector2 center, Vector2 scale, bool sensor,
                                     std::vector<b2Fixture*>& out) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    float width = std::max(0.002f, std::abs(size_.x) * scale.x);
    float height = std::max(0.002f, std::abs(size_.y) * scale.y);
    float across = vertical ? width : height;
    float along = vertical ? height : width;
    float radius = across * 0.5f;
    float half = along * 0.5f - radius;  // from the centre to each end circle's centre

    b2FixtureDef def;
    def.isSensor = sensor;
    def.density = 0.0f;
    def.friction = 0.0f;
    auto circleAt = [&](float along) {
        b2CircleShape circle;
        circle.m_radius = radius;
        circle.m_p.Set(center.x + (vertical ? 0.0f : along), center.y + (vertical ? along : 0.0f));
        def.shape = &circle;
        out.push_back(body.CreateFixture(&def));
    };
    if (half < 0.001f) {
        circleAt(0.0f);
        return;
    }
    b2PolygonShape box;
    box.SetAsBox(vertical ? radius : half, vertical ? half : radius, b2Vec2(center.x, center.y), 0.0f);
    def.shape = &box;
    out.push_back(body.CreateFixture(&def));
    circleAt(-half);
    circleAt(half);
}

}  // namespace Engine
