#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/stage/CameraShakeType.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// The scenario camera that shows the offer scenarios: switched on while one plays, with its own
// zoom. Following, instant moves and shakes act on the one follow rig the battle camera uses too.
class CineCameraManager : public Wrenfold::Tools::WFSingleton<CineCameraManager> {
public:
    static constexpr float kStartOrthographicSize = 10.0f;

    Engine::Handle<Engine::Camera> mainCamera;

    template <class F>
    void VisitLinks(F&& f) const {
        f("mainCamera", mainCamera);
    }

    void OnCreate() override;
    void LateUpdate() override;

    // The world height kept in view by the scenario camera.
    float contentHeight = 2.0f * kStartOrthographicSize;
    bool isCineCameraEnabled() const;
    bool isZooming() const { return _zoomRoutine.has_value(); }

    void DisableCineCamera();
    void EnableCineCamera();
    void PlayZoom(float from, float to, float zoomSpeed, float preDelay);
    void StopZoom();
    void ResetTargetToPlayer();
    void AddCameraTarget(Engine::Transform& targetTransform, float targetInfluenceH, float targetInfluenceV, float duration,
                         Engine::Vector2 targetOffset);
    void RemoveAllCameraTargets();
    void MoveCameraInstantlyToPosition(Engine::Vector2 pos);
    void CameraShake(CameraShakeType cameraShakeType);

private:
    std::optional<Engine::RoutineId> _zoomRoutine;
};

}  // namespace Kelvaran::Core
