#pragma once

#include "engine/physics/Collider2D.h"

namespace Engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A box with round ends: `size` is the whole extent; the ends are half circles of the smaller
// side, along the direction. A capsule no longer than it is wide is a circle.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 value);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D value);

protected:
    void BuildShapes(Vector2 center, Vector2 scale, Shapes& out) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace Engine
