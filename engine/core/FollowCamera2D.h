#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Transform;

// Keeps its object (a camera) over the weighted middle of several targets. Each target pulls
// by its horizontal and vertical influence, fading in over its blend time; the camera closes
// the gap to the middle over about `smoothness` seconds per axis (0: at once).
class FollowCamera2D : public Component {
public:
    struct Target {
        Handle<Transform> transform;
        float horizontalInfluence = 1.0f;
        float verticalInfluence = 1.0f;
        float blendSeconds = 0.0f;
        Vector2 offset;
        float blendedSeconds = 0.0f;
    };

    float horizontalFollowSmoothness = 0.15f;
    float verticalFollowSmoothness = 0.15f;

    void AddCameraTarget(Transform& target, float horizontalInfluence, float verticalInfluence, float blendSeconds,
                         Vector2 offset);
    void RemoveAllCameraTargets();
    const std::vector<Target>& cameraTargets() const { return targets_; }
    // Moves onto the targets' middle now.
    void CenterOnTargets();
    // The weighted middle of the live targets; false without any.
    bool TargetsMiddle(Vector2& middle) const;

    void LateUpdate() override;

private:
    std::vector<Target> targets_;
};

}  // namespace Engine
