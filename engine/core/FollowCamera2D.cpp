/*
 * Steers its object toward the weighted average position of its targets. LateUpdate first ages
 * each target's blend, then asks TargetsMiddle for the goal and closes part of the gap on each
 * axis. CenterOnTargets uses the same goal but jumps there and leaves the blends as they are.
 */
#include "engine/core/FollowCamera2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {

void FollowCamera2D::AddCameraTarget(Transform& target, float horizontalInfluence, float verticalInfluence,
                                     float blendSeconds, Vector2 offset) {
    targets_.push_back(Target{Handle<Transform>(&target), horizontalInfluence, verticalInfluence,
                              std::max(0.0f, blendSeconds), offset, 0.0f});
}

void FollowCamera2D::RemoveAllCameraTargets() { targets_.clear(); }

// Targets at x 0 and 10 with influences 1 and 3 give 30 / 4 = 7.5; with the second half blended
// in, 15 / 2.5 = 6. A lone target's blend cancels out once above zero. On false, `middle` is not
// written.
bool FollowCamera2D::TargetsMiddle(Vector2& middle) const {
    Vector2 sum;
    float xWeight = 0.0f, yWeight = 0.0f;
    for (const Target& t : targets_) {
        const Transform* at = t.transform.Get();
        // A target whose transform is gone adds no weight, but its entry stays until
        // RemoveAllCameraTargets.
        if (!at) continue;
        const float blend = t.blendSeconds > 0.0f ? std::min(1.0f, t.blendedSeconds / t.blendSeconds) : 1.0f;
        const Vector2 p = at->position() + t.offset;
        sum.x += p.x * t.horizontalInfluence * blend;
        sum.y += p.y * t.verticalInfluence * blend;
        xWeight += t.horizontalInfluence * blend;
        yWeight += t.verticalInfluence * blend;
    }
    if (xWeight <= 0.0f && yWeight <= 0.0f) return false;
    const Vector2 here = transform().position();
    // An axis without weight keeps the camera's own coordinate, which also avoids a division by
    // zero.
    middle = Vector2{xWeight > 0.0f ? sum.x / xWeight : here.x, yWeight > 0.0f ? sum.y / yWeight : here.y};
    return true;
}

void FollowCamera2D::CenterOnTargets() {
    Vector2 middle;
    if (TargetsMiddle(middle)) transform().setPosition(middle);
}

void FollowCamera2D::LateUpdate() {
    const float dt = Time::deltaTime();
    for (Target& t : targets_) t.blendedSeconds += dt;
    Vector2 middle;
    if (!TargetsMiddle(middle)) return;
    // At smoothness 0.15 a step of 0.03 s closes 0.2 of the gap; the clamp stops a step longer
    // than the smoothness from overshooting.
    auto share = [dt](float smoothness) { return smoothness > 0.0f ? std::clamp(dt / smoothness, 0.0f, 1.0f) : 1.0f; };
    const Vector2 at = transform().position();
    transform().setPosition(Vector2{at.x + (middle.x - at.x) * share(horizontalFollowSmoothness),
                                    at.y + (middle.y - at.y) * share(verticalFollowSmoothness)});
}

}  // namespace Engine
