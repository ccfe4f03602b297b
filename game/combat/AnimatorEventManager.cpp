/*
 * Turns named events in animation clips into calls on this component. OnCreate registers a handler
 * for each name, and the handlers call virtual methods, so a subclass can change a reaction
 * without registering again. Sounds go on to the audio manager and the camera shake to a combat
 * link, both skipped when absent; the pop-in scale runs here as a routine.
 */
#include "game/combat/AnimatorEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/CombatLinks.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

// Takes the bank's play method as a member pointer, so the check for a living audio manager is
// written once.
void WithAudio(void (KelvaranAudioManager::*play)(int), int idx) {
    if (KelvaranAudioManager::HasInstance()) (KelvaranAudioManager::Instance().*play)(idx);
}

}  // namespace

void AnimatorEventManager::OnCreate() {
    using Event = Engine::AnimationEvent;
    // The strings must match the event names in the clips exactly.
    RegisterAnimationEvent("CameraShakeSmallExplosion", [this](const Event&) { CameraShakeSmallExplosion(); });
    RegisterAnimationEvent("StartObjectScale", [this](const Event&) { StartObjectScale(); });
    RegisterAnimationEvent("PlayPlayerFootstep", [this](const Event&) { PlayPlayerFootstep(); });
    RegisterAnimationEvent("PlayPlayerSound", [this](const Event& e) { PlayPlayerSound(e.intArg()); });
    RegisterAnimationEvent("PlayEnemySound", [this](const Event& e) { PlayEnemySound(e.intArg()); });
    RegisterAnimationEvent("PlayProjectileSound", [this](const Event& e) { PlayProjectileSound(e.intArg()); });
    RegisterAnimationEvent("PlayHitSound", [this](const Event& e) { PlayHitSound(e.intArg()); });
    RegisterAnimationEvent("PlayExplosionSound", [this](const Event& e) { PlayExplosionSound(e.intArg()); });
    RegisterAnimationEvent("PlayEtcSound", [this](const Event& e) { PlayEtcSound(e.intArg()); });
    RegisterAnimationEvent("PlayUiSound", [this](const Event& e) { PlayUiSound(e.intArg()); });
    RegisterAnimationEvent("PlaySkillSound", [this](const Event& e) { PlaySkillSound(e.intArg()); });
}

void AnimatorEventManager::CameraShakeSmallExplosion() {
    if (const auto& shake = CombatLinks::Current().cameraShakeSmallExplosion) shake();
}

void AnimatorEventManager::StartObjectScale() {
    // Two routines running together would both write the scale each frame, so the earlier one is
    // stopped first. An id of 0 means none was started yet.
    if (scaleRoutine_ != 0) StopRoutine(scaleRoutine_);
    scaleRoutine_ = StartRoutine(ObjectScaleRoutine());
}

Engine::Routine AnimatorEventManager::ObjectScaleRoutine() {
    float s = 0.0f;
    double elapsed = 0.0;
    while (elapsed < kObjectScaleSeconds) {
        // The scale is written before it is recomputed and so trails by one frame. With 0.1 s
        // frames it reads 0, 0, 0.4, and then the line after the loop sets 1.
        transform().localScale = {s, s};
        s = static_cast<float>(elapsed / kObjectScaleSeconds);
        co_await Engine::EndOfFrame();
        elapsed += Engine::Time::deltaTime();
    }
    // The loop itself stops short of full size, so this sets it exactly.
    transform().localScale = {1.0f, 1.0f};
}

void AnimatorEventManager::PlayPlayerFootstep() {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayPlayerFootstep();
}

void AnimatorEventManager::PlayPlayerSound(int idx) { WithAudio(&KelvaranAudioManager::PlayPlayerSound, idx); }
void AnimatorEventManager::PlayEnemySound(int idx) { WithAudio(&KelvaranAudioManager::PlayEnemySound, idx); }
void AnimatorEventManager::PlayProjectileSound(int idx) { WithAudio(&KelvaranAudioManager::PlayProjectileSound, idx); }
void AnimatorEventManager::PlayHitSound(int idx) { WithAudio(&KelvaranAudioManager::PlayHitSound, idx); }
void AnimatorEventManager::PlayExplosionSound(int idx) { WithAudio(&KelvaranAudioManager::PlayExplosionSound, idx); }
void AnimatorEventManager::PlayEtcSound(int idx) { WithAudio(&KelvaranAudioManager::PlayEtcSound, idx); }
void AnimatorEventManager::PlayUiSound(int idx) { WithAudio(&KelvaranAudioManager::PlayUiSound, idx); }
void AnimatorEventManager::PlaySkillSound(int idx) { WithAudio(&KelvaranAudioManager::PlaySkillSound, idx); }

}  // namespace Kelvaran::Core
