#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Engine {

void BoxCollider2D::setSize(Vector2 value) {
    if (size_ == value) return;
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::CreateShapes(b2Body& body, Vector2 center, Vector2 scale, bool sensor,
                                 std::vector<b2Fixture*>& out) const {
    b2PolygonShape box;
    float hx = std::max(0.001f, size_.x * scale.x * 0.5f);
    float hy = std::max(0.001f, size_.y * scale.y * 0.5f);
    box.SetAsBox(hx, hy, b2Vec2(center.x, center.y), 0.0f);
    b2FixtureDef def;
    def.shape = &box;
    def.isSensor = sensor;
    def.density = 0.0f;
    def.friction = 0.0f;
    out.push_back(body.CreateFixture(&def));
}

}  // namespace Engine
