#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ContactReceiver2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Box2D times each part of its step with the system clock, several reads per island, for a profile
// nothing here reads. These definitions take the place of the library's (the program's own symbols
// come first), so a step reads no clock.
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace Engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

std::pair<uint64_t, uint64_t> Key(const Collider2D& a, const Collider2D& b) {
    return std::minmax(a.creationIndex(), b.creationIndex());
}

// Two circles overlap as Box2D's general test finds (their gap under ten epsilons), decided from the
// distance of their centres; only a pair too close to that edge to tell is left to the general test.
bool ShapesOverlapExactly(const b2Shape& a, const b2Shape& b, const b2Transform& placeA, const b2Transform& placeB) {
    if (a.GetType() != b2Shape::e_circle || b.GetType() != b2Shape::e_circle)
        return b2TestOverlap(&a, 0, &b, 0, placeA, placeB);
    const b2Vec2 d = b2Mul(placeB, static_cast<const b2CircleShape&>(b).m_p) -
                     b2Mul(placeA, static_cast<const b2CircleShape&>(a).m_p);
    const float distanceSquared = d.LengthSquared();
    const float edge = a.m_radius + b.m_radius + 10.0f * b2_epsilon;
    // Far wider than the rounding of either way of measuring the gap.
    const float margin = 1e-4f * (edge + 1.0f);
    const float outside = edge + margin, inside = edge - margin;
    if (distanceSquared > outside * outside) return false;
    if (inside > 0.0f && distanceSquared < inside * inside) return true;
    return b2TestOverlap(&a, 0, &b, 0, placeA, placeB);
}

}  // namespace

// The solid colliders in a box that are on the given layers, from Box2D's world (once per
// fixture, the layer test first).
class PhysicsWorld::LayerQuery : public b2QueryCallback {
public:
    uint32_t layerMask = Layers::kAll;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = ColliderOf(fixture);
        if (layerMask & Layers::Bit(c->builtLayer_)) found.push_back(c);
        return true;
    }
    // The colliders found, each once, in no particular order.
    std::vector<Collider2D*>& Distinct() {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }
};

// Box2D handles solid contacts only; triggers are found by the world's own overlap pass.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(const PhysicsWorld& world) : world_(world) {}
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        return !a->isTrigger() && !b->isTrigger() && world_.CanTouch(*a, *b);
    }

private:
    const PhysicsWorld& world_;
};

bool PhysicsWorld::Pair::operator<(const Pair& o) const {
    if (a->creationIndex() != o.a->creationIndex()) return a->creationIndex() < o.a->creationIndex();
    if (b->creationIndex() != o.b->creationIndex()) return b->creationIndex() < o.b->creationIndex();
    return trigger < o.trigger;
}

PhysicsWorld& PhysicsWorld::Current() { return RuntimeService<PhysicsWorld>("[Physics]"); }

void PhysicsWorld::OnCreate() {
    matrix_.fill(Layers::kAll);
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world_->SetAllowSleeping(false);
    filter_ = std::make_unique<Filter>(*this);
    world_->SetContactFilter(filter_.get());
    systemId_ = gameObject().scene().runtime().AddSystem(FramePhase::FixedStep, [this] { Step(); });
}

void PhysicsWorld::OnDestroy() {
    if (systemId_) gameObject().scene().runtime().RemoveSystem(systemId_);
    systemId_ = 0;
    // Whatever is still registered forgets the world quietly: the runtime is going away.
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->parts_.clear();
        c->placed_ = false;
        c->contacts_.clear();
        c->attached_ = nullptr;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->world_ = nullptr;
        rb->body_ = nullptr;
    }
    colliders_.clear();
    swept_.clear();
    bodies_.clear();
    bodyOf_.clear();
    pairs_.clear();
    world_.reset();
}

// ---- settings ----

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= Layers::kCount || layerB < 0 || layerB >= Layers::kCount) {
        Log::Error("IgnoreLayerCollision: layer out of range (" + std::to_string(layerA) + ", " +
                   std::to_string(layerB) + ")");
        return;
    }
    auto set = [&](int a, int b) {
        if (ignore)
            matrix_[static_cast<size_t>(a)] &= ~Layers::Bit(b);
        else
            matrix_[static_cast<size_t>(a)] |= Layers::Bit(b);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    Refilter(Layers::Bit(layerA) | Layers::Bit(layerB));
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= Layers::kCount) return false;
    return (matrix_[static_cast<size_t>(layerA)] & Layers::Bit(layerB)) == 0;
}

void PhysicsWorld::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= Layers::kCount) {
        Log::Error("SetLayerCollisionMask: layer out of range (" + std::to_string(layer) + ")");
        return;
    }
    // The matrix stays symmetric.
    for (int other = 0; other < Layers::kCount; ++other) {
        bool on = (mask & Layers::Bit(other)) != 0;
        auto& row = matrix_[static_cast<size_t>(other)];
        row = on ? (row | Layers::Bit(layer)) : (row & ~Layers::Bit(layer));
    }
    matrix_[static_cast<size_t>(layer)] = mask;
    // Every pair that changed has this layer on one side.
    Refilter(Layers::Bit(layer));
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= Layers::kCount) return 0;
    return matrix_[static_cast<size_t>(layer)];
}

void PhysicsWorld::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (&a == &b) return;
    if (ignore)
        ignoredPairs_.insert(Key(a, b));
    else
        ignoredPairs_.erase(Key(a, b));
    for (const Collider2D* c : {&a, &b})
        for (const Collider2D::Part& part : c->parts_)
            if (part.fixture) part.fixture->Refilter();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return ignoredPairs_.count(Key(a, b)) > 0;
}

void PhysicsWorld::Refilter(uint32_t layers) {
    for (Collider2D* c : colliders_)
        if (layers & Layers::Bit(c->builtLayer_))
            for (const Collider2D::Part& part : c->parts_)
                if (part.fixture) part.fixture->Refilter();
}

bool PhysicsWorld::CanTouch(const Collider2D& a, const Collider2D& b) const {
    if (&a == &b) return false;
    if (a.attached_ && a.attached_ == b.attached_) return false;  // parts of one body
    int la = a.builtLayer_, lb = b.builtLayer_;
    if (la < 0 || la >= Layers::kCount || lb < 0 || lb >= Layers::kCount) return false;
    if ((matrix_[static_cast<size_t>(la)] & Layers::Bit(lb)) == 0) return false;
    return ignoredPairs_.empty() || ignoredPairs_.count(Key(a, b)) == 0;
}

// ---- membership ----

template <class T>
static void InsertByCreation(std::vector<T*>& list, T* item) {
    auto at = std::lower_bound(list.begin(), list.end(), item,
                               [](const T* x, const T* y) { return x->creationIndex() < y->creationIndex(); });
    list.insert(at, item);
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.world_) return;
    c.world_ = this;
    c.worldSerial_ = nextSerial_++;
    c.shapeDirty_ = true;
    InsertByCreation(colliders_, &c);
    swept_.push_back({b2AABB{}, 0, 0, &c, nullptr});
    structureDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    if (c.world_ != this) return;
    std::vector<Pair> broken;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.a != &c && p.b != &c) return false;
        broken.push_back(p);
        return true;
    });
    DestroyShapes(c);
    c.world_ = nullptr;
    c.attached_ = nullptr;
    c.contacts_.clear();
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    std::erase_if(swept_, [&](const Swept& e) { return e.collider == &c; });
    // The familiar engines forget a pair's ignore when one of its colliders goes away.
    std::erase_if(ignoredPairs_, [&](const auto& k) { return k.first == c.creationIndex() || k.second == c.creationIndex(); });
    RebuildContacts();
    // The one staying is told at once that the pair has ended.
    for (const Pair& p : broken) {
        Collider2D& other = p.a == &c ? *p.b : *p.a;
        if (!other.world_ || other.gameObject().IsBeingDestroyed()) continue;
        for (size_t i = 0; i < other.gameObject().components().size(); ++i) {
            Component* comp = other.gameObject().components()[i].get();
            if (!comp->isActiveAndEnabled() || comp->IsBeingDestroyed()) continue;
            if (ContactReceiver2D* r = comp->contactReceiver()) {
                if (p.trigger)
                    r->OnTriggerExit2D(c);
                else
                    r->OnCollisionExit2D(c);
            }
        }
    }
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.world_) return;
    b2BodyDef def;
    const Transform::WorldPlace place = rb.transform().worldPlace();
    def.position.Set(place.position.x, place.position.y);
    def.angle = place.rotation * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.world_ = this;
    rb.syncedPosition_ = place.position;
    rb.syncedRotation_ = place.rotation;
    ApplyBodySettings(rb);
    rb.body_->SetLinearVelocity(b2Vec2(rb.velocity_.x, rb.velocity_.y));
    InsertByCreation(bodies_, &rb);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (rb.world_ != this) return;
    b2Vec2 v = rb.body_->GetLinearVelocity();
    rb.velocity_ = Vector2(v.x, v.y);
    // Its colliders are built again for whatever body they find next.
    for (Collider2D* c : colliders_)
        if (c->body_ == rb.body_ || c->attached_ == &rb) {
            DestroyShapes(*c);
            c->attached_ = nullptr;
        }
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
    structureDirty_ = true;
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    switch (rb.bodyType_) {
        case RigidbodyType2D::Dynamic: body->SetType(b2_dynamicBody); break;
        case RigidbodyType2D::Kinematic: body->SetType(b2_kinematicBody); break;
        case RigidbodyType2D::Static: body->SetType(b2_staticBody); break;
    }
    body->SetFixedRotation(rb.freezeRotation_);
    if (rb.bodyType_ == RigidbodyType2D::Dynamic) {
        b2MassData mass;
        mass.mass = rb.mass_;
        mass.center.SetZero();
        mass.I = rb.freezeRotation_ ? 0.0f : rb.mass_ * 0.5f;
        body->SetMassData(&mass);
    }
    if (body->IsEnabled() != rb.simulated_) body->SetEnabled(rb.simulated_);
    // Colliders of children follow the body in and out of the simulation.
    for (Collider2D* c : colliders_)
        if (c->attached_ == &rb && c->ownsBody_ && c->body_ && c->body_->IsEnabled() != rb.simulated_)
            c->body_->SetEnabled(rb.simulated_);
}

// ---- shapes and transforms ----

void PhysicsWorld::DestroyShapes(Collider2D& c) {
    c.placed_ = false;
    if (c.ownsBody_) {
        world_->DestroyBody(c.body_);
    } else if (c.body_ && !c.parts_.empty() && c.parts_.front().fixture) {
        for (const Collider2D::Part& part : c.parts_) c.body_->DestroyFixture(part.fixture);
        // Box2D recomputes the mass when a fixture goes; the body's own mass stands.
        if (auto* rb = reinterpret_cast<Rigidbody2D*>(c.body_->GetUserData().pointer)) ApplyBodySettings(*rb);
    }
    c.parts_.clear();
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.shapeDirty_ = true;
}

void PhysicsWorld::BuildShapes(Collider2D& c, bool onBody, const Transform::WorldPlace& place, Vector2 center,
                               Vector2 scale) {
    Collider2D::Shapes shapes;
    c.BuildShapes(center, scale, shapes);
    for (auto& shape : shapes) c.parts_.push_back({std::move(shape)});
    c.builtScale_ = scale;
    c.builtCenter_ = center;
    c.shapeDirty_ = false;
    if (onBody) c.body_ = c.attached_->body_;
    if (c.isTrigger_) return;
    if (!onBody) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        def.position.Set(place.position.x, place.position.y);
        def.angle = place.rotation * kDegToRad;
        def.enabled = !c.attached_ || c.attached_->simulated_;
        c.body_ = world_->CreateBody(&def);
        c.ownsBody_ = true;
    }
    for (Collider2D::Part& part : c.parts_) {
        b2FixtureDef def;
        def.shape = part.shape.get();
        def.density = 0.0f;
        def.friction = 0.0f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        part.fixture = c.body_->CreateFixture(&def);
    }
    if (onBody && c.attached_->bodyType_ == RigidbodyType2D::Dynamic) ApplyBodySettings(*c.attached_);
}

// A trigger takes the place of the body it is on, or of its own transform, and its bounds follow.
void PhysicsWorld::PlaceTrigger(Collider2D& c, bool onBody, const Transform::WorldPlace& world) {
    b2Transform place;
    float angle = 0.0f;
    if (onBody) {
        place = c.body_->GetTransform();
        angle = c.body_->GetAngle();
    } else {
        angle = world.rotation * kDegToRad;
        place.p.Set(world.position.x, world.position.y);
        // Most triggers never turn: their sine and cosine are kept.
        place.q = c.placed_ && angle == c.placeAngle_ ? c.place_.q : b2Rot(angle);
    }
    if (c.placed_ && place.p == c.place_.p && place.q.s == c.place_.q.s && place.q.c == c.place_.q.c) return;
    c.placed_ = true;
    c.place_ = place;
    c.placeAngle_ = angle;
    for (size_t i = 0; i < c.parts_.size(); ++i) {
        Collider2D::Part& part = c.parts_[i];
        part.shape->ComputeAABB(&part.box, place, 0);
        if (i == 0)
            c.bounds_ = part.box;
        else
            c.bounds_.Combine(part.box);
    }
}

void PhysicsWorld::SyncCollider(Collider2D& c, bool predictive) {
    Transform& t = c.transform();
    if (structureDirty_) {
        Rigidbody2D* attached = nullptr;
        for (const Transform* p = &t; p && !attached; p = p->parent())
            if (auto found = bodyOf_.find(&p->gameObject()); found != bodyOf_.end()) attached = found->second;
        if (attached != c.attached_) {
            c.attached_ = attached;
            DestroyShapes(c);
        }
    }
    // Nothing in Box2D's step sees a trigger: it is brought up to date after the step. A collider
    // just made a trigger leaves Box2D's world now.
    if (predictive && c.isTrigger_ && !c.shapeDirty_ && !c.parts_.empty()) return;
    bool onBody = c.attached_ && &c.attached_->gameObject() == &c.gameObject();
    // A collider on its body's object takes the body's place, any other its transform's.
    const Transform::WorldPlace place = onBody ? Transform::WorldPlace{{}, 0.0f, t.lossyScale()} : t.worldPlace();
    const Vector2 signedScale = place.scale;
    const Vector2 scale(std::fabs(signedScale.x), std::fabs(signedScale.y));
    const Vector2 center(c.offset_.x * signedScale.x, c.offset_.y * signedScale.y);
    int layer = c.gameObject().layer();

    if (!c.parts_.empty() && (c.shapeDirty_ || !(scale == c.builtScale_) || !(center == c.builtCenter_))) DestroyShapes(c);
    if (c.parts_.empty()) {
        c.builtLayer_ = layer;
        BuildShapes(c, onBody, place, center, scale);
    }
    if (layer != c.builtLayer_) {
        c.builtLayer_ = layer;
        for (const Collider2D::Part& part : c.parts_)
            if (part.fixture) part.fixture->Refilter();
    }
    if (c.isTrigger_) {
        PlaceTrigger(c, onBody, place);
    } else if (c.ownsBody_) {
        const Vector2 p = place.position;
        const float angle = place.rotation * kDegToRad;
        const b2Transform& xf = c.body_->GetTransform();
        float dx = p.x - xf.p.x, dy = p.y - xf.p.y;
        // The body's own angle is the one last set, unwrapped like ours.
        bool turned = std::fabs(c.body_->GetAngle() - angle) > 1e-6f;
        if (predictive && !turned) {
            // Moved by the step itself, so Box2D's broad phase sees the motion coming and does not
            // re-sort the collider every step; the place is set exactly after the step.
            float dt = Time::fixedDeltaTime();
            c.body_->SetLinearVelocity(b2Vec2(dx / dt, dy / dt));
        } else if (std::fabs(dx) > 1e-6f || std::fabs(dy) > 1e-6f || turned) {
            c.body_->SetTransform(b2Vec2(p.x, p.y), angle);
        }
        if (!predictive) c.body_->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    }
}

void PhysicsWorld::SyncBodyFromTransform(Rigidbody2D& rb) {
    const Transform::WorldPlace place = rb.transform().worldPlace();
    if (!(place.position == rb.syncedPosition_) || place.rotation != rb.syncedRotation_) {
        rb.body_->SetTransform(b2Vec2(place.position.x, place.position.y), place.rotation * kDegToRad);
        rb.syncedPosition_ = place.position;
        rb.syncedRotation_ = place.rotation;
    }
}

void PhysicsWorld::WriteBodyToTransform(Rigidbody2D& rb) {
    if (rb.bodyType_ == RigidbodyType2D::Static || !rb.simulated_) return;
    b2Vec2 p = rb.body_->GetPosition();
    Transform& t = rb.transform();
    t.setPosition(Vector2(p.x, p.y));
    if (!rb.freezeRotation_) {
        float parentRotation = t.parent() ? t.parent()->rotation() : 0.0f;
        t.localRotation = rb.body_->GetAngle() / kDegToRad - parentRotation;
    }
    const Transform::WorldPlace place = t.worldPlace();
    rb.syncedPosition_ = place.position;
    rb.syncedRotation_ = place.rotation;
}

void PhysicsWorld::SyncTransforms(bool predictive) {
    for (Rigidbody2D* rb : bodies_) SyncBodyFromTransform(*rb);
    if (structureDirty_) {
        // An object's first body is the one its colliders join; bodies_ is in creation order.
        bodyOf_.clear();
        for (Rigidbody2D* rb : bodies_) bodyOf_.emplace(&rb->gameObject(), rb);
    }
    for (Collider2D* c : colliders_) SyncCollider(*c, predictive);
    structureDirty_ = false;
}

// ---- the step ----

const b2Transform& PhysicsWorld::PlaceOf(const Collider2D& c) {
    return c.isTrigger_ ? c.place_ : c.body_->GetTransform();
}

bool PhysicsWorld::ShapesOverlap(const Collider2D& a, const Collider2D& b) {
    // The shapes' boxes (Box2D's broad phase keeps a solid one's) rule out most pairs before the exact test.
    auto box = [](const Collider2D::Part& part) -> const b2AABB& { return part.fixture ? part.fixture->GetAABB(0) : part.box; };
    for (const Collider2D::Part& pa : a.parts_)
        for (const Collider2D::Part& pb : b.parts_)
            if (b2TestOverlap(box(pa), box(pb)) &&
                ShapesOverlapExactly(*pa.shape, *pb.shape, PlaceOf(a), PlaceOf(b)))
                return true;
    return false;
}

bool PhysicsWorld::InBroadPhase(const Collider2D& c) {
    if (c.parts_.empty() || Layers::Bit(c.builtLayer_) == 0) return false;
    // A trigger is out of the simulation with the body it belongs to.
    return c.isTrigger_ ? c.placed_ && (!c.attached_ || c.attached_->simulated_) : c.body_->IsEnabled();
}

b2AABB PhysicsWorld::BoundsOf(const Collider2D& c) {
    if (c.isTrigger_) return c.bounds_;
    b2AABB box = c.parts_.front().fixture->GetAABB(0);
    for (size_t i = 1; i < c.parts_.size(); ++i) box.Combine(c.parts_[i].fixture->GetAABB(0));
    return box;
}

void PhysicsWorld::FindPairs(std::vector<Pair>& out) {
    // The few hundred colliders of a field at most: sorted by their left edges, each meets only
    // those starting before its right edge. A collider out of the sweep goes last.
    constexpr float kOut = std::numeric_limits<float>::infinity();
    uint32_t triggerLayers = 0;
    for (Swept& e : swept_) {
        Collider2D& c = *e.collider;
        e.box.lowerBound.x = kOut;
        if (!InBroadPhase(c)) continue;
        const b2AABB box = BoundsOf(c);
        // A collider placed nowhere meets nothing (and would spoil the order).
        if (!std::isfinite(box.lowerBound.x) || !std::isfinite(box.upperBound.x)) continue;
        const uint64_t bit = Layers::Bit(c.builtLayer_), meets = matrix_[static_cast<size_t>(c.builtLayer_)];
        // A trigger meets solid and trigger colliders, a solid one only triggers.
        e = {box, c.isTrigger_ ? bit << 32 : bit, c.isTrigger_ ? meets | meets << 32 : meets << 32, &c, c.attached_};
        if (c.isTrigger_) triggerLayers |= static_cast<uint32_t>(bit);
    }
    // Two solid colliders are Box2D's: one meeting no layer that holds triggers sits out.
    const uint64_t triggerKinds = static_cast<uint64_t>(triggerLayers) << 32;
    for (Swept& e : swept_)
        if (e.box.lowerBound.x != kOut && (e.kind >> 32) == 0 && (e.meets & triggerKinds) == 0) e.box.lowerBound.x = kOut;
    // Little has moved since the last step: an insertion sort.
    for (size_t i = 1; i < swept_.size(); ++i) {
        if (!(swept_[i].box.lowerBound.x < swept_[i - 1].box.lowerBound.x)) continue;
        const Swept moving = swept_[i];
        size_t at = i;
        for (; at > 0 && moving.box.lowerBound.x < swept_[at - 1].box.lowerBound.x; --at) swept_[at] = swept_[at - 1];
        swept_[at] = moving;
    }
    const Swept* const end = swept_.data() + swept_.size();
    for (const Swept* first = swept_.data(); first != end && first->box.lowerBound.x != kOut; ++first)
        for (const Swept* second = first + 1; second != end && second->box.lowerBound.x <= first->box.upperBound.x;
             ++second) {
            if ((first->meets & second->kind) == 0 || second->box.lowerBound.y > first->box.upperBound.y ||
                first->box.lowerBound.y > second->box.upperBound.y)
                continue;
            if (first->attached && first->attached == second->attached) continue;  // parts of one body
            const bool older = first->collider->creationIndex() < second->collider->creationIndex();
            Collider2D* a = older ? first->collider : second->collider;
            Collider2D* b = older ? second->collider : first->collider;
            // The exact test runs from the trigger's side (of two triggers, the older one's).
            Collider2D& trigger = a->isTrigger_ ? *a : *b;
            if (!CanTouch(*a, *b) || !ShapesOverlap(trigger, &trigger == a ? *b : *a)) continue;
            out.push_back(Pair{a, b, true});
        }
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (a == b) continue;
        if (b->creationIndex() < a->creationIndex()) std::swap(a, b);
        out.push_back(Pair{a, b, false});
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void PhysicsWorld::RebuildContacts() {
    for (Collider2D* c : colliders_) c->contacts_.clear();
    // The pairs are in order of their older colliders, then their newer: each collider hears first
    // of the older ones it touches, rising, then of the newer ones, so its list is in creation order.
    for (const Pair& p : pairs_) {
        p.a->contacts_.push_back(p.b);
        p.b->contacts_.push_back(p.a);
    }
}

bool PhysicsWorld::InWorld(const Collider2D& c, uint64_t serial) const {
    return c.world_ == this && c.worldSerial_ == serial;
}

void PhysicsWorld::Deliver(const Event& e) {
    auto send = [&](Collider2D& self, Collider2D& other, uint64_t selfSerial, uint64_t otherSerial) {
        GameObject& object = self.gameObject();
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component* comp = object.components()[i].get();
            ContactReceiver2D* r = comp->contactReceiver();
            if (!r) continue;
            // A callback may end the pair or take either collider out.
            if (!InWorld(self, selfSerial) || !InWorld(other, otherSerial)) return;
            if (!comp->isActiveAndEnabled() || comp->IsBeingDestroyed()) continue;
            switch (e.kind) {
                case Kind::Enter: e.pair.trigger ? r->OnTriggerEnter2D(other) : r->OnCollisionEnter2D(other); break;
                case Kind::Stay: r->OnTriggerStay2D(other); break;
                case Kind::Exit: e.pair.trigger ? r->OnTriggerExit2D(other) : r->OnCollisionExit2D(other); break;
            }
        }
    };
    send(*e.pair.a, *e.pair.b, e.serialA, e.serialB);
    send(*e.pair.b, *e.pair.a, e.serialB, e.serialA);
}

void PhysicsWorld::Step() {
    if (!world_) return;
    ++stepCount_;
    const float dt = Time::fixedDeltaTime();

    SyncTransforms(true);
    std::vector<std::pair<Rigidbody2D*, b2Vec2>>& moved = moved_;
    moved.clear();
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->hasMoveTarget_) continue;
        rb->hasMoveTarget_ = false;
        if (rb->bodyType_ == RigidbodyType2D::Static) {
            rb->setPosition(rb->moveTarget_);
            continue;
        }
        b2Vec2 p = rb->body_->GetPosition();
        moved.emplace_back(rb, rb->body_->GetLinearVelocity());
        rb->body_->SetLinearVelocity(b2Vec2((rb->moveTarget_.x - p.x) / dt, (rb->moveTarget_.y - p.y) / dt));
    }

    world_->Step(dt, 8, 3);

    for (auto& [rb, velocity] : moved) rb->body_->SetLinearVelocity(velocity);
    for (Rigidbody2D* rb : bodies_) WriteBodyToTransform(*rb);
    // A solid collider riding a body was brought up to date before the step and moved with it;
    // nothing since can have changed its shape or layer.
    for (Collider2D* c : colliders_)
        if (c->isTrigger_ || !c->body_ || c->ownsBody_) SyncCollider(*c, false);

    std::vector<Pair>& now = nextPairs_;
    now.clear();
    FindPairs(now);
    std::vector<Event>& events = events_;
    events.clear();
    bool changed = false;  // a pair began or ended
    auto serialsOf = [](const Pair& p, Kind k) { return Event{k, p, p.a->worldSerial_, p.b->worldSerial_}; };
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && pairs_[i] < now[j])) {
            events.push_back(serialsOf(pairs_[i++], Kind::Exit));
            changed = true;
        } else if (i == pairs_.size() || now[j] < pairs_[i]) {
            events.push_back(serialsOf(now[j++], Kind::Enter));
            changed = true;
        } else {
            if (now[j].trigger) events.push_back(serialsOf(now[j], Kind::Stay));
            ++i;
            ++j;
        }
    }
    if (changed) {
        pairs_.swap(now);
        RebuildContacts();
    }
    // A callback may take a collider out, which edits pairs_ but never the events.
    for (const Event& e : events) Deliver(e);
}

// ---- queries ----

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask,
                                                        bool includeTriggers) {
    std::vector<Collider2D*> found;
    if (!world_ || radius < 0.0f) return found;
    SyncTransforms();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform xf(b2Vec2(center.x, center.y), b2Rot(0.0f));
    b2AABB box;
    circle.ComputeAABB(&box, xf, 0);
    LayerQuery query;
    query.layerMask = layerMask;
    world_->QueryAABB(&query, box);
    if (includeTriggers)
        for (Collider2D* c : colliders_)
            if (c->isTrigger_ && (layerMask & Layers::Bit(c->builtLayer_)) && b2TestOverlap(c->bounds_, box))
                query.found.push_back(c);
    for (Collider2D* c : query.Distinct()) {
        if (!InBroadPhase(*c) || (c->isTrigger_ && !includeTriggers)) continue;
        for (const Collider2D::Part& part : c->parts_)
            if (b2TestOverlap(&circle, 0, part.shape.get(), 0, xf, PlaceOf(*c))) {
                found.push_back(c);
                break;
            }
    }
    std::sort(found.begin(), found.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->creationIndex() < y->creationIndex(); });
    return found;
}

}  // namespace Engine
