/*
 * Enters a collider into the physics world on enable and takes it out on disable or destruction;
 * setters only flag the shape, while the world rebuilds it and fills the contact list.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // RemoveCollider and the world's own teardown both clear world_, so a collider already out is
    // not removed twice.
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::setIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::setOffset(Vector2 value) {
    if (offset_ == value) return;
    offset_ = value;
    ShapeChanged();
}

// The old shapes stay until the next sync, so several changes in between cost one rebuild.
void Collider2D::ShapeChanged() { shapeDirty_ = true; }

int Collider2D::layer() const { return gameObject().layer(); }

Vector2 Collider2D::worldCenter() const {
    const Transform& t = transform();
    Vector2 s = t.lossyScale();
    // Scale comes before rotation: offset (1, 0) at scale 2 turned by 90 degrees adds (0, 2).
    Vector2 local(offset_.x * s.x, offset_.y * s.y);
    float rotation = 0.0f;
    for (const Transform* p = &t; p; p = p->parent()) rotation += p->localRotation;
    float r = rotation * 3.14159265358979f / 180.0f;
    float c = std::cos(r), sn = std::sin(r);
    return t.position() + Vector2(local.x * c - local.y * sn, local.x * sn + local.y * c);
}

// A copy, because the world rewrites contacts_ when pairs change.
std::vector<Collider2D*> Collider2D::GetContacts() const { return contacts_; }

int Collider2D::GetContactCount() const { return static_cast<int>(contacts_.size()); }

bool Collider2D::IsTouching(const Collider2D& other) const {
    return std::find(contacts_.begin(), contacts_.end(), &other) != contacts_.end();
}

void Collider2D::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace Engine
