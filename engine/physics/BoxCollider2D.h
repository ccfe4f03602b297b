/*
 * Box shape for Collider2D: it stores an unscaled size, and the physics world passes the scale at
 * build time.
 */
#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 value);

protected:
    void BuildShapes(Vector2 center, Vector2 scale, Shapes& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace Engine
