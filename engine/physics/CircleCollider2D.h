#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float value);

protected:
    void CreateShapes(b2Body& body, Vector2 center, Vector2 scale, bool sensor,
                      std::vector<b2Fixture*>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
