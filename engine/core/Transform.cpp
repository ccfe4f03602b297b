/*
 * Maintains the hierarchy links and derives world values from local ones. Nothing is cached: each
 * world query walks the parent_ chain to the root, so a changed local field shows at once in all
 * descendants. Each transform sits in one sibling list, its parent's children_ or the scene's
 * roots_, and SetParent keeps that list, parent_ and the active state in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : gameObject().scene().roots_;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPosition) {
    if (newParent == parent_) {
        SetAsLastSibling();
        return;
    }
    // IsChildOf starts at the parent and is false for the transform itself, hence the separate
    // test.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // would make a cycle
    // Place and active state are read before the links change, as both depend on the old parents.
    Vector2 world = position();
    bool wasActive = gameObject().activeInHierarchy();

    // SiblingList follows parent_, so the old list must be fetched before the assignment and the
    // new one after it.
    auto& oldList = SiblingList();
    oldList.erase(std::remove(oldList.begin(), oldList.end(), this), oldList.end());
    parent_ = newParent;
    SiblingList().push_back(this);
    if (keepWorldPosition) setPosition(world);
    gameObject().RefreshActiveInHierarchy();

    bool nowActive = gameObject().activeInHierarchy();
    Runtime& runtime = gameObject().scene().runtime();
    // Runs only when the effective state flipped, and after the links are final, so the runtime
    // sees the new hierarchy.
    if (wasActive && !nowActive) runtime.DeactivateTree(gameObject());
    if (!wasActive && nowActive) runtime.ActivateTree(gameObject());
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == childName) return child;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts the list without this transform: moving A to 1 in [A, B, C] gives [B, A,
    // C]. SetAsLastSibling passes 3 there, which is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

namespace {
// The cosine and sine of a turn; most objects never turn, and for them (+0 or -0) the values are
// exactly 1 and the angle itself, with no call into the maths library.
void CosSin(float radians, float& c, float& s) {
    if (radians == 0.0f) {
        c = 1.0f;
        s = radians;
    } else {
        c = std::cos(radians);
        s = std::sin(radians);
    }
}

// A point in the parent's space taken into the grandparent's.
Vector2 IntoParentOf(const Transform& parent, Vector2 p) {
    float radians = parent.localRotation * 3.14159265358979f / 180.0f;
    float c, s;
    CosSin(radians, c, s);
    // Scale, then turn, then shift: with scale 2, a turn of 90 degrees and position (5, 0), the
    // point (1, 0) becomes (2, 0), (0, 2) and finally (5, 2).
    Vector2 scaled{p.x * parent.localScale.x, p.y * parent.localScale.y};
    return Vector2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c} + parent.localPosition;
}
}  // namespace

Vector2 Transform::position() const {
    Vector2 p = localPosition;
    for (const Transform* t = parent_; t; t = t->parent_) p = IntoParentOf(*t, p);
    return p;
}

// The sum is not wrapped: 270 under 180 gives 450.
float Transform::rotation() const {
    float degrees = 0.0f;
    for (const Transform* t = this; t; t = t->parent_) degrees += t->localRotation;
    return degrees;
}

Transform::WorldPlace Transform::worldPlace() const {
    // Adding 0.0f turns a local -0 into +0, matching rotation(), which starts its sum from 0.0f.
    WorldPlace place{localPosition, 0.0f + localRotation, localScale};
    for (const Transform* t = parent_; t; t = t->parent_) {
        place.position = IntoParentOf(*t, place.position);
        place.rotation += t->localRotation;
        place.scale = Vector2{place.scale.x * t->localScale.x, place.scale.y * t->localScale.y};
    }
    return place;
}

void Transform::setPosition(Vector2 worldPosition) {
    if (!parent_) {
        localPosition = worldPosition;
        return;
    }
    const WorldPlace parent = parent_->worldPlace();
    const Vector2 scale = parent.scale;
    // Works backwards: shift, opposite turn, then division by scale. Under the single parent of
    // the example above, (5, 2) becomes (0, 2), (2, 0) and (1, 0).
    float radians = -parent.rotation * 3.14159265358979f / 180.0f;
    Vector2 d = worldPosition - parent.position;
    float c, s;
    CosSin(radians, c, s);
    Vector2 unrotated{d.x * c - d.y * s, d.x * s + d.y * c};
    // An axis with zero scale cannot be divided back, so its local coordinate becomes 0.
    localPosition = Vector2{scale.x != 0 ? unrotated.x / scale.x : 0.0f, scale.y != 0 ? unrotated.y / scale.y : 0.0f};
}

Vector2 Transform::lossyScale() const {
    Vector2 s = localScale;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector2{s.x * t->localScale.x, s.y * t->localScale.y};
    return s;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace Engine
