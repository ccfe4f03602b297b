#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

class b2Body;

namespace Engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A physics body (no gravity). Its object's transform and the body follow each other: a transform
// moved by game code teleports the body at the next step, and each step writes the body's place back.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    float mass() const { return mass_; }
    void setMass(float value);  // dynamic bodies; values not above 0 are kept at 0.0001
    // A body out of the simulation neither moves nor touches anything.
    bool simulated() const { return simulated_; }
    void setSimulated(bool value);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool value);

    Vector2 velocity() const;
    void setVelocity(Vector2 value);
    Vector2 position() const;
    // Teleports body and transform at once.
    void setPosition(Vector2 value);
    // Moves a body to this place during the next physics step (at the speed that takes it there).
    void MovePosition(Vector2 target);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    bool simulated_ = true;
    bool freezeRotation_ = true;
    Vector2 velocity_;  // kept while there is no body
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    Vector2 syncedPosition_;   // the transform's place when body and transform last agreed
    float syncedRotation_ = 0.0f;
};

}  // namespace Engine
