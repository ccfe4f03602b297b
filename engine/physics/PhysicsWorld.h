#pragma once

#include <box2d/b2_collision.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

class b2World;
class b2Body;
struct b2Vec2;
struct b2Transform;

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The runtime's 2D physics: a Box2D world without gravity, stepped once per fixed step after the
// fixed-step updates and routines. Solid colliders are fixtures in Box2D's world; triggers, which
// never take part in its contacts, are kept apart with only their bounds.
// Each step:
//   1. transforms moved by game code teleport their bodies;
//   2. the world steps (solid contacts between colliders where one body is dynamic);
//   3. bodies write their places back to their transforms, and transform-driven colliders follow;
//   4. trigger overlaps are found between any two colliders of colliding layers (one a trigger),
//      by one sweep over the bounds of every collider in the broad phase;
//   5. enter, stay and exit callbacks go out in the order of the pair (collider creation order),
//      to the lower-created collider's object first.
// A pair whose layers stop colliding, that is ignored, or whose collider leaves (disabled, its
// object deactivated or destroyed) reports its exit; the leaving side's exits go out at once.
class PhysicsWorld : public Component {
public:
    static PhysicsWorld& Current();

    // Collision matrix: every layer collides with every layer until told otherwise.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void SetLayerCollisionMask(int layer, uint32_t mask);
    uint32_t GetLayerCollisionMask(int layer) const;
    // Run-time ignore of one pair of colliders.
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

    // Colliders overlapping the circle now, in creation order.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = Layers::kAll,
                                              bool includeTriggers = true);
    // Brings every body to its transform's place now (queries do it themselves).
    void SyncTransforms() { SyncTransforms(false); }

    int64_t stepCount() const { return stepCount_; }
    size_t colliderCount() const { return colliders_.size(); }
    size_t contactPairCount() const { return pairs_.size(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class Filter;
    class LayerQuery;
    // A collider in the sweep, with the bounds it was last swept by. Its kind is its layer's bit,
    // in the high half for a trigger; two meet if one's kind is among the other's meets.
    struct Swept {
        b2AABB box;
        uint64_t kind;
        uint64_t meets;
        Collider2D* collider;
        const Rigidbody2D* attached;
    };

    struct Pair {
        Collider2D* a;  // lower creation index
        Collider2D* b;
        bool trigger;
        bool operator<(const Pair& o) const;
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Pair pair;
        uint64_t serialA;
        uint64_t serialB;
    };

    void Step();
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void ApplyBodySettings(Rigidbody2D& rb);
    void SyncTransforms(bool predictive);
    void SyncCollider(Collider2D& c, bool predictive);
    void BuildShapes(Collider2D& c, bool onBody, const Transform::WorldPlace& place, Vector2 center, Vector2 scale);
    // A trigger not on its body's object stands where its transform's world place says.
    void PlaceTrigger(Collider2D& c, bool onBody, const Transform::WorldPlace& world);
    void DestroyShapes(Collider2D& c);
    void SyncBodyFromTransform(Rigidbody2D& rb);
    void WriteBodyToTransform(Rigidbody2D& rb);
    bool CanTouch(const Collider2D& a, const Collider2D& b) const;
    static const b2Transform& PlaceOf(const Collider2D& c);
    static bool ShapesOverlap(const Collider2D& a, const Collider2D& b);
    static bool InBroadPhase(const Collider2D& c);
    // A collider's bounds as the exact test's box check sees them (a solid one's from its fixtures).
    static b2AABB BoundsOf(const Collider2D& c);
    // Trigger overlaps and touching solid contacts, sorted.
    void FindPairs(std::vector<Pair>& out);
    void Deliver(const Event& e);
    void RebuildContacts();
    // Solid contacts of colliders on these layers are filtered again (triggers are every step).
    void Refilter(uint32_t layers);
    bool InWorld(const Collider2D& c, uint64_t serial) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Filter> filter_;
    std::array<uint32_t, Layers::kCount> matrix_;
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;  // creation indices, lower first
    std::vector<Collider2D*> colliders_;                    // creation order
    std::vector<Rigidbody2D*> bodies_;                      // creation order
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyOf_;  // rebuilt when the structure changes
    std::vector<Pair> pairs_;                               // sorted, after the last step
    // Every collider in the world, in the sweep's order of the last step (left edges rising, those
    // out of the broad phase last), so that the next step's sort has little to move.
    std::vector<Swept> swept_;
    // Kept from step to step so that a step allocates nothing once the field has filled.
    std::vector<Pair> nextPairs_;
    std::vector<Event> events_;
    std::vector<std::pair<Rigidbody2D*, b2Vec2>> moved_;
    bool structureDirty_ = true;
    uint64_t nextSerial_ = 1;
    int64_t stepCount_ = 0;
    int systemId_ = 0;
};

}  // namespace Engine
