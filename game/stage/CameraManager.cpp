#include "game/stage/CameraManager.h"

#include <algorithm>
#include <array>

#include "engine/Camera.h"
#include "engine/Time.h"
#include "game/frame/GameConfiguration.h"
#include "engine/Transform.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"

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
constexpr std::array<ShakePreset, 6> kShakePresets = {{{0.6f, 0.6f}, {0.15f, 0.2f}, {0.3f, 0.3f}, {0.5f, 0.4f},
                                                      {0.2f, 0.2f}, {0.35f, 0.3f}}};

}  // namespace

void CameraManager::OnCreate() {
    WFSingleton<CameraManager>::OnCreate();
    orthographicSize = kStartOrthographicSize;
}

void CameraManager::InvokeDisableMainCamera() {
    CancelInvoke(kDisableMainCamera);
    Invoke(kDisableMainCamera, kDisableDelaySeconds, [this] { DisableMainCamera(); });
}

void CameraManager::EnableMainCamera() {
    CancelInvoke(kDisableMainCamera);
    isMainCameraEnabled = true;
}

void CameraManager::PlayZoom(float from, float to, float zoomSpeed, float preDelay) {
    StopZoom();
    _zoomRoutine = StartRoutine(ZoomRoutine(from, to, zoomSpeed, preDelay));
}

void CameraManager::StopZoom() {
    if (_zoomRoutine) StopRoutine(*_zoomRoutine);
    _zoomRoutine.reset();
}

void CameraManager::ResetTargetToPlayer() {
    KelvaranCharacter* leader = KelvaranPlayerManager::Instance().linkedCharacter.Get();
    target = leader ? &leader->transform() : nullptr;
}

void CameraManager::CameraShake(CameraShakeType type) {
    if (!Kelvaran::GameConfiguration::cameraShakeEnabled) return;
    lastShake = static_cast<int32_t>(type);
    const ShakePreset& preset = kShakePresets[static_cast<size_t>(type)];
    if (Engine::Camera* camera = Engine::Camera::main()) camera->Shake(preset.amplitude, preset.seconds);
}

Engine::Routine CameraManager::ZoomRoutine(float from, float to, float zoomSpeed, float preDelay) {
    if (from > 0.0f) contentHeight = from;
    co_await Engine::WaitForSecondsRealtime(preDelay);
    const float factor = std::clamp(Engine::Time::fixedDeltaTime() * zoomSpeed, 0.0f, 1.0f);
    for (int64_t step = 0;; ++step) {
        contentHeight += (to - contentHeight) * factor;
        co_await Engine::WaitForFixedUpdate();
        if (step + 1 >= kZoomSteps) break;
    }
    contentHeight = to;
    _zoomRoutine.reset();
}

}  // namespace Kelvaran::Core
