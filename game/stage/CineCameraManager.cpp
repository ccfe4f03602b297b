/*
 * Runs the scenario camera's own switch and zoom, and forwards following, moves and shakes to
 * CameraManager. The two managers keep separate heights and zoom ids but run the same zoom
 * routine, so both can zoom at once without disturbing each other. Forwarded calls do nothing
 * while CameraManager has no instance.
 */
#include "game/stage/CineCameraManager.h"

#include "engine/core/Camera.h"
#include "game/stage/CameraManager.h"

namespace Kelvaran::Core {

namespace {

// The follow rig is shared: without the battle camera's manager there is nothing to steer.
CameraManager* Rig() { return CameraManager::HasInstance() ? &CameraManager::Instance() : nullptr; }

}  // namespace

void CineCameraManager::OnCreate() {
    WFSingleton<CineCameraManager>::OnCreate();
    // Matches the starting contentHeight of 20, which LateUpdate halves to the same 10.
    if (Engine::Camera* camera = mainCamera.Get()) camera->orthographicSize = kStartOrthographicSize;
}

void CineCameraManager::LateUpdate() {
    if (Engine::Camera* camera = mainCamera.Get()) camera->orthographicSize = contentHeight * 0.5f;
}

bool CineCameraManager::isCineCameraEnabled() const {
    const Engine::Camera* camera = mainCamera.Get();
    return camera && camera->enabled();
}

void CineCameraManager::DisableCineCamera() {
    if (Engine::Camera* camera = mainCamera.Get()) camera->setEnabled(false);
}

void CineCameraManager::EnableCineCamera() {
    if (Engine::Camera* camera = mainCamera.Get()) camera->setEnabled(true);
}

void CineCameraManager::PlayZoom(float from, float to, float zoomSpeed, float preDelay) {
    StopZoom();
    // The routine gets this manager's height and id, and clears the id when the zoom ends.
    _zoomRoutine = StartRoutine(CameraManager::ZoomRoutine(contentHeight, _zoomRoutine, from, to, zoomSpeed, preDelay));
}

void CineCameraManager::StopZoom() {
    if (_zoomRoutine) StopRoutine(*_zoomRoutine);
    _zoomRoutine.reset();
}

void CineCameraManager::ResetTargetToPlayer() {
    if (CameraManager* rig = Rig()) rig->ResetTargetToPlayer();
}

void CineCameraManager::AddCameraTarget(Engine::Transform& targetTransform, float targetInfluenceH, float targetInfluenceV,
                                        float duration, Engine::Vector2 targetOffset) {
    if (CameraManager* rig = Rig()) rig->AddCameraTarget(targetTransform, targetInfluenceH, targetInfluenceV, duration, targetOffset);
}

void CineCameraManager::RemoveAllCameraTargets() {
    // Clears the battle camera's targets as well, since there is just one list.
    if (CameraManager* rig = Rig()) rig->RemoveAllCameraTargets();
}

void CineCameraManager::MoveCameraInstantlyToPosition(Engine::Vector2 pos) {
    // Moves the camera held by CameraManager, not this class's mainCamera.
    if (CameraManager* rig = Rig()) rig->MoveCameraInstantlyToPosition(pos);
}

void CineCameraManager::CameraShake(CameraShakeType cameraShakeType) {
    // CameraManager's checks apply here too: None, or shakes switched off, plays nothing.
    if (CameraManager* rig = Rig()) rig->CameraShake(cameraShakeType);
}

}  // namespace Kelvaran::Core
