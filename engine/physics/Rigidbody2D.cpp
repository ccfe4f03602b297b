/*
 * Keeps a body's settings in plain fields and passes changes on: type, mass, simulation and
 * rotation through the world's ApplyBodySettings, velocity and place straight to the Box2D body.
 * Without a world or body the setters still store their value, and the getters fall back to the
 * stored velocity or the transform.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    if (world_) world_->ApplyBodySettings(*this);
}

void Rigidbody2D::setMass(float value) {
    // NaN fails this comparison as well, so it too becomes 0.0001.
    mass_ = value > 0.0f ? value : 0.0001f;
    if (world_) world_->ApplyBodySettings(*this);
}

void Rigidbody2D::setSimulated(bool value) {
    if (simulated_ == value) return;
    simulated_ = value;
    if (world_) world_->ApplyBodySettings(*this);
}

void Rigidbody2D::setFreezeRotation(bool value) {
    if (freezeRotation_ == value) return;
    freezeRotation_ = value;
    if (world_) world_->ApplyBodySettings(*this);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return Vector2(v.x, v.y);
}

void Rigidbody2D::setVelocity(Vector2 value) {
    velocity_ = value;
    if (body_) body_->SetLinearVelocity(b2Vec2(value.x, value.y));
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position();
    b2Vec2 p = body_->GetPosition();
    return Vector2(p.x, p.y);
}

void Rigidbody2D::setPosition(Vector2 value) {
    transform().setPosition(value);
    // A pending MovePosition is dropped, or its older target would outlive the teleport.
    hasMoveTarget_ = false;
    if (!body_) return;
    body_->SetTransform(b2Vec2(value.x, value.y), body_->GetAngle());
    // Read back from the transform, so the agreed place is what the transform itself reports, not
    // the argument.
    syncedPosition_ = transform().position();
}

void Rigidbody2D::MovePosition(Vector2 target) {
    moveTarget_ = target;
    hasMoveTarget_ = true;
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    hasMoveTarget_ = false;
    if (world_) world_->RemoveBody(*this);
}

}  // namespace Engine
