/*
 * Keeps the battle camera's view in step with one number, contentHeight, and passes target changes
 * on to the follow rig on the camera's object. Zooms write just that height; LateUpdate turns it
 * into the orthographic size. Cameras are held by handles that are looked up at each use, so a
 * missing one is passed over. The delayed switch-off and the zoom each have a single pending slot,
 * cleared before a new one starts.
 */
#include "game/stage/CameraManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Camera.h"
#include "engine/core/FollowCamera2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/GameConfiguration.h"

namespace Kelvaran::Core {

namespace {

constexpr const char* kDisableMainCamera = "DisableMainCamera";
// The zoom ends after this many physics steps, counted whole so the end never slips a step.
constexpr int64_t kZoomSteps = static_cast<int64_t>(CameraManager::kZoomSeconds * Engine::kTicksPerSecond) /
                               Engine::kFixedStepTicks;

struct ShakePreset {
    float amplitude;  // world units
    float seconds;
};
// By CameraShakeType from BossSpawn on.
constexpr std::array<ShakePreset, 6> kShakePresets = {{{0.6f, 0.6f}, {0.15f, 0.2f}, {0.3f, 0.3f}, {0.5f, 0.4f},
                                                      {0.2f, 0.2f}, {0.35f, 0.3f}}};

}  // namespace

void CameraManager::OnCreate() {
    WFSingleton<CameraManager>::OnCreate();
    Initialization();
}

void CameraManager::Initialization() {
    // The mask is read only here, before cine mode can narrow it, and is what
    // DisableUICameraCineMode puts back.
    if (Engine::Camera* ui = uiCamera.Get()) _uiCameraOriginalCullingMask = ui->cullingMask;
    if (Engine::Camera* camera = mainCamera.Get()) camera->orthographicSize = kStartOrthographicSize;
}

void CameraManager::LateUpdate() {
    // An orthographic size counts from the centre, so a height of 30 gives 15. Any other write to
    // the size lasts only until the next call.
    if (Engine::Camera* camera = mainCamera.Get()) camera->orthographicSize = contentHeight * 0.5f;
}

Engine::FollowCamera2D* CameraManager::Follow() const {
    const Engine::Camera* camera = mainCamera.Get();
    return camera ? camera->gameObject().GetComponent<Engine::FollowCamera2D>() : nullptr;
}

size_t CameraManager::cameraTargetCount() const {
    const Engine::FollowCamera2D* follow = Follow();
    return follow ? follow->cameraTargets().size() : 0;
}

bool CameraManager::isMainCameraEnabled() const {
    const Engine::Camera* camera = mainCamera.Get();
    return camera && camera->enabled();
}

void CameraManager::InvokeDisableMainCamera() {
    // Repeated calls restart the delay instead of queueing several switch-offs.
    CancelInvoke(kDisableMainCamera);
    Invoke(kDisableMainCamera, kDisableDelaySeconds, [this] { DisableMainCamera(); });
}

void CameraManager::DisableMainCamera() {
    if (Engine::Camera* camera = mainCamera.Get()) camera->setEnabled(false);
}

void CameraManager::EnableMainCamera() {
    // Without this, a popup closed within the delay would see the pending switch-off fire after
    // the camera came back on.
    CancelInvoke(kDisableMainCamera);
    if (Engine::Camera* camera = mainCamera.Get()) camera->setEnabled(true);
}

void CameraManager::PlayZoom(float from, float to, float zoomSpeed, float preDelay) {
    // Two routines at once would both write the same height.
    StopZoom();
    _zoomRoutine = StartRoutine(ZoomRoutine(contentHeight, _zoomRoutine, from, to, zoomSpeed, preDelay));
}

void CameraManager::StopZoom() {
    if (_zoomRoutine) StopRoutine(*_zoomRoutine);
    // A stopped routine does not reach its own reset, so the id is cleared here.
    _zoomRoutine.reset();
}

void CameraManager::ResetTargetToPlayer() {
    KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get();
    // Targets are dropped even when there is no leader, which leaves the rig with none.
    RemoveAllCameraTargets();
    if (!leader) return;
    AddCameraTarget(leader->transform(), 1.0f, 1.0f, 0.0f, Engine::Vector2{});
    if (Engine::FollowCamera2D* follow = Follow()) follow->CenterOnTargets();
}

void CameraManager::AddCameraTarget(Engine::Transform& targetTransform, float targetInfluenceH, float targetInfluenceV,
                                    float duration, Engine::Vector2 targetOffset) {
    if (Engine::FollowCamera2D* follow = Follow())
        follow->AddCameraTarget(targetTransform, targetInfluenceH, targetInfluenceV, duration, targetOffset);
}

void CameraManager::RemoveAllCameraTargets() {
    if (Engine::FollowCamera2D* follow = Follow()) follow->RemoveAllCameraTargets();
}

void CameraManager::MoveCameraInstantlyToPosition(Engine::Vector2 pos) {
    if (Engine::Camera* camera = mainCamera.Get()) camera->transform().setPosition(pos);
}

void CameraManager::CameraShake(CameraShakeType type) {
    if (type == CameraShakeType::None || !Kelvaran::GameConfiguration::cameraShakeEnabled) return;
    // BossSpawn (1) takes preset 0 and CriticalDamaged (6) preset 5; a negative value wraps to a
    // huge index and fails the bound check.
    const auto preset = static_cast<size_t>(type) - 1;
    if (preset >= kShakePresets.size()) return;
    lastShake = type;
    if (Engine::Camera* camera = mainCamera.Get()) camera->Shake(kShakePresets[preset].amplitude, kShakePresets[preset].seconds);
}

void CameraManager::EnableUICameraCineMode() {
    // The saved mask is not touched, so calling this twice still restores the original layers.
    if (Engine::Camera* ui = uiCamera.Get()) ui->cullingMask = Engine::Layers::GetMask({"UI"});
}

void CameraManager::DisableUICameraCineMode() {
    if (Engine::Camera* ui = uiCamera.Get()) ui->cullingMask = _uiCameraOriginalCullingMask;
}

// The coroutine uses both references across its waits, so the height and the id must outlive it.
Engine::Routine CameraManager::ZoomRoutine(float& height, std::optional<Engine::RoutineId>& running, float from, float to,
                                           float zoomSpeed, float preDelay) {
    if (from > 0.0f) height = from;
    co_await Engine::WaitForSecondsRealtime(preDelay);
    // With a fixed step of 0.02 s and a speed of 5 the factor is 0.1: from 30 to 20 the height
    // goes 29, 28.1 and so on. The clamp keeps a high speed from overshooting.
    const float factor = std::clamp(Engine::Time::fixedDeltaTime() * zoomSpeed, 0.0f, 1.0f);
    for (int64_t step = 0;; ++step) {
        height += (to - height) * factor;
        co_await Engine::WaitForFixedUpdate();
        if (step + 1 >= kZoomSteps) break;
    }
    // Each step closes only a share of the gap, so the rest is closed here; clearing the id then
    // makes isZooming false.
    height = to;
    running.reset();
}

}  // namespace Kelvaran::Core
