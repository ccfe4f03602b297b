#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/stage/CameraShakeType.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class Camera;
class FollowCamera2D;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// The battle camera and the UI camera: what the battle camera follows, the world height it keeps
// in view (the zoom), its shakes, and whether it draws; the UI camera narrowed to the UI layer
// while an offer scenario plays. Full-screen popups switch the battle camera off a second after
// they open and on again when they close.
class CameraManager : public Wrenfold::Tools::WFSingleton<CameraManager> {
public:
    static constexpr float kStartOrthographicSize = 15.0f;
    static constexpr double kDisableDelaySeconds = 1.0;
    static constexpr double kZoomSeconds = 3.0;

    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Engine::Camera> uiCamera;

    template <class F>
    void VisitLinks(F&& f) const {
        f("mainCamera", mainCamera);
        f("uiCamera", uiCamera);
    }

    void OnCreate() override;
    // The content fitter: the camera shows the height in view.
    void LateUpdate() override;

    // The world height kept in view: the battle camera shows half of it above and below its centre.
    float contentHeight = 2.0f * kStartOrthographicSize;
    bool isMainCameraEnabled() const;
    bool isZooming() const { return _zoomRoutine.has_value(); }

    void InvokeDisableMainCamera();
    void DisableMainCamera();
    void EnableMainCamera();
    // From `from` (negative: the current height) towards `to` after preDelay real seconds: each
    // physics step closes the gap by fixed step x zoomSpeed; after 3 seconds the height snaps to `to`.
    void PlayZoom(float from, float to, float zoomSpeed, float preDelay);
    // The height stays where it is.
    void StopZoom();
    // The camera follows the spawned leader alone, centred on him at once (nothing while none is spawned).
    void ResetTargetToPlayer();
    // The battle camera's follow rig follows the target too, weighed by its influences and
    // blended in over `duration` seconds.
    void AddCameraTarget(Engine::Transform& targetTransform, float targetInfluenceH, float targetInfluenceV, float duration,
                         Engine::Vector2 targetOffset);
    void RemoveAllCameraTargets();
    void MoveCameraInstantlyToPosition(Engine::Vector2 pos);
    // Shakes the battle camera by the preset, unless the type is None or the player switched shakes off.
    void CameraShake(CameraShakeType type);
    // The last preset played (none yet: None).
    CameraShakeType lastShake = CameraShakeType::None;
    size_t cameraTargetCount() const;

    // The UI camera draws only the "UI" layer, and afterwards exactly the layers it drew before.
    void EnableUICameraCineMode();
    void DisableUICameraCineMode();
    uint32_t uiCameraOriginalCullingMask() const { return _uiCameraOriginalCullingMask; }

    // The zoom routine both camera managers play on their own height.
    static Engine::Routine ZoomRoutine(float& height, std::optional<Engine::RoutineId>& running, float from, float to,
                                       float zoomSpeed, float preDelay);

private:
    void Initialization();

    // The follow rig on the battle camera's object.
    Engine::FollowCamera2D* Follow() const;

    std::optional<Engine::RoutineId> _zoomRoutine;
    uint32_t _uiCameraOriginalCullingMask = 0;
};

}  // namespace Kelvaran::Core
