#pragma once

#include <box2d/b2_collision.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Engine {

class PhysicsWorld;
class Rigidbody2D;

// A collision shape on an object. On an object with a Rigidbody2D it is part of that body; anywhere
// else it follows its own transform (a child of a moving body, or a collider without a body). Its
// layer is its object's layer, read at every physics step.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 value);

    // The body this collider belongs to: its own object's or the nearest ancestor's, or none.
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    int layer() const;
    // World position of the collider's centre (object position plus the scaled, turned offset).
    Vector2 worldCenter() const;

    // The colliders touching this one after the last physics step, in collider creation order.
    std::vector<Collider2D*> GetContacts() const;
    int GetContactCount() const;
    bool IsTouching(const Collider2D& other) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    using Shapes = std::vector<std::unique_ptr<b2Shape>>;
    Collider2D();
    // This collider's shapes, placed at `center` in the space of its body with the given scale.
    virtual void BuildShapes(Vector2 center, Vector2 scale, Shapes& out) const = 0;
    // Marks the shapes for rebuilding at the next sync (a size or direction changed).
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    // One of the collider's shapes, in the space of the body or place it rides on.
    struct Part {
        std::unique_ptr<b2Shape> shape;
        b2Fixture* fixture = nullptr;  // a solid collider's copy in Box2D's world
        b2AABB box = {b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.0f)};  // a trigger's bounds at its place
    };
    bool isTrigger_ = false;
    Vector2 offset_;

    // Kept by the world.
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* body_ = nullptr;   // the body holding a solid collider's fixtures, or carrying a trigger
    bool ownsBody_ = false;    // a transform-driven body made for this solid collider alone
    std::vector<Part> parts_;  // empty until built
    // Triggers stay out of Box2D's world, whose contacts they never take part in: the physics
    // world keeps their place and bounds and sweeps them with everything else each step.
    bool placed_ = false;  // a trigger's place and bounds are set for its current shapes
    b2Transform place_{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};
    float placeAngle_ = 0.0f;  // radians, the angle place_ was turned by
    b2AABB bounds_ = {b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.0f)};
    bool shapeDirty_ = true;
    Vector2 builtScale_;
    Vector2 builtCenter_;
    int builtLayer_ = -1;
    uint64_t worldSerial_ = 0;  // changes each time the collider enters the world
    std::vector<Collider2D*> contacts_;
};

}  // namespace Engine
