#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Engine {

void CircleCollider2D::setRadius(float value) {
    if (radius_ == value) return;
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::CreateShapes(b2Body& body, Vector2 center, Vector2 scale, bool sensor,
                                    std::vector<b2Fixture*>& out) const {
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = std::max(0.001f, radius_ * std::max(scale.x, scale.y));
    b2FixtureDef def;
    def.shape = &circle;
    def.isSensor = sensor;
    def.density = 0.0f;
    def.friction = 0.0f;
    out.push_back(body.CreateFixture(&def));
}

}  // namespace Engine
