/*
 * Resolves the clip's target references to transforms when the playable is created, then hands
 * those still alive to the bound follow camera when the clip starts.
 */
#include "game/stage/CameraFocusBehaviour.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/FollowCamera2D.h"

namespace Kelvaran::Core {

void CameraFocusBehaviour::OnPlayableCreate(const Engine::PlayableContext& context) {
    // A repeated create must not add the same targets twice.
    targets.clear();
    for (const std::string& reference : targetReferences) {
        if (reference.empty()) continue;
        if (auto* target = dynamic_cast<Engine::Transform*>(context.player.GetReferenceValue(reference)))
            targets.emplace_back(target);
    }
}

void CameraFocusBehaviour::OnBehaviourPlay(const Engine::PlayableContext& context) {
    auto* camera = dynamic_cast<Engine::FollowCamera2D*>(context.binding);
    if (!camera) return;
    // The clip replaces the camera's targets, so if none of its own is alive the camera is left
    // without any.
    camera->RemoveAllCameraTargets();
    for (const Engine::Handle<Engine::Transform>& target : targets)
        if (Engine::Transform* t = target.Get()) camera->AddCameraTarget(*t, 1.0f, 1.0f, 0.0f, Engine::Vector2{});
    // Centring has to follow the adding, as it works on the new targets.
    if (isInstant) camera->CenterOnTargets();
    if (smoothValue > 0.0f) {
        camera->horizontalFollowSmoothness = smoothValue;
        camera->verticalFollowSmoothness = smoothValue;
    }
}

}  // namespace Kelvaran::Core
