#pragma once

#include <optional>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/stage/CameraShakeType.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class Transform;
}

namespace Kelvaran::Core {

// The battle camera: the world height kept in view (the zoom) and whether the camera draws. Full-screen
// popups switch it off a second after they open and on again when they close.
class CameraManager : public Wrenfold::Tools::WFSingleton<CameraManager> {
public:
    static constexpr float kStartOrthographicSize = 15.0f;
    static constexpr double kDisableDelaySeconds = 1.0;
    static constexpr double kZoomSeconds = 3.0;

    void OnCreate() override;

    float orthographicSize = kStartOrthographicSize;
    float contentHeight = kStartOrthographicSize;
    bool isMainCameraEnabled = true;
    // What the battle camera follows: the leader while a battle runs.
    Engine::Handle<Engine::Transform> target;
    bool isZooming() const { return _zoomRoutine.has_value(); }

    void InvokeDisableMainCamera();
    void DisableMainCamera() { isMainCameraEnabled = false; }
    void EnableMainCamera();
    // From `from` (negative: the current height) towards `to` after preDelay real seconds: each
    // physics step closes the gap by fixed step x zoomSpeed; after 3 seconds the height snaps to `to`.
    void PlayZoom(float from, float to, float zoomSpeed, float preDelay);
    // The height stays where it is.
    void StopZoom();
    // The camera follows the spawned leader again (nothing while none is spawned).
    void ResetTargetToPlayer();
    // Shakes the battle camera by the preset, unless the player switched shakes off.
    void CameraShake(CameraShakeType type);
    // The last preset played (none yet: -1).
    int32_t lastShake = -1;

private:
    Engine::Routine ZoomRoutine(float from, float to, float zoomSpeed, float preDelay);

    std::optional<Engine::RoutineId> _zoomRoutine;
};

}  // namespace Kelvaran::Core
