/*
 * Circle shape for Collider2D: it stores an unscaled radius, and scale comes in only when the
 * shape is built.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float value);

protected:
    void BuildShapes(Vector2 center, Vector2 scale, Shapes& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
