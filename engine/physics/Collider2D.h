#pragma once

#include <cstdint>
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
    Collider2D() = default;
    // Adds this shape's fixtures to body, placed at `center` in body space with the given scale.
    virtual void CreateShapes(b2Body& body, Vector2 center, Vector2 scale, bool sensor,
                              std::vector<b2Fixture*>& out) const = 0;
    // Marks the shapes for rebuilding at the next sync (a size or direction changed).
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vector2 offset_;

    // Kept by the world.
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* body_ = nullptr;   // the body holding the fixtures
    bool ownsBody_ = false;    // a transform-driven body made for this collider alone
    std::vector<b2Fixture*> fixtures_;
    bool shapeDirty_ = true;
    Vector2 builtScale_;
    Vector2 builtCenter_;
    int builtLayer_ = -1;
    uint64_t worldSerial_ = 0;  // changes each time the collider enters the world
    std::vector<Collider2D*> contacts_;
};

}  // namespace Engine
