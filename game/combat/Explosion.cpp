/*
 * Plays pooled explosion effects by switching a renderer and an animator on and off while the
 * object itself stays active. Both Explode overloads first return the object to its pool parent,
 * then start the controller through PlayController, then set tint, layer and rotation. Since the
 * object is reused, each of them overwrites what the last burst left behind. The sound is started
 * by an event in the animation, which reads the id stored by the latest Explode.
 */
#include "game/combat/Explosion.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "engine/core/Transform.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranSkill.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

void Explosion::OnCreate() {
    animator_ = gameObject().GetComponent<Engine::Animator>();
    spriteRenderer_ = gameObject().GetComponent<Engine::SpriteRenderer>();
    // Remembered here, before any burst can move the object under the player; ReturnToHome relies
    // on it.
    home_ = transform().parent();
    RegisterAnimationEvent("PlayExplosionSfx", [this](const Engine::AnimationEvent&) { PlayExplosionSfx(); });
    Destroy();
}

void Explosion::RendererOff() {
    if (spriteRenderer_) spriteRenderer_->setEnabled(false);
    if (animator_) animator_->setEnabled(false);
}

void Explosion::PlayExplosionSfx() {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayExplosionSound(currentExplosionSfxId);
}

// Renderer and animator are switched on again first, because the end of the previous burst left
// them off.
void Explosion::PlayController(int32_t controllerId) {
    if (spriteRenderer_) spriteRenderer_->setEnabled(true);
    if (animator_) {
        animator_->setEnabled(true);
        const auto& controllers = KelvaranAssetManager::Instance().explosionAnimatorControllers();
        if (controllerId >= 0 && static_cast<size_t>(controllerId) < controllers.size()) {
            if (auto controller = CharacterAnimatorControllers::Get(controllers[static_cast<size_t>(controllerId)]))
                animator_->SetController(std::move(controller));
            // Rebinding restarts the animation even when the same controller is played twice in a
            // row.
            animator_->Rebind();
        } else {
            KelvaranTools::LogWarning("No explosion controller " + std::to_string(controllerId));
        }
    }
    currentControllerId = controllerId;
}

void Explosion::ReturnToHome() {
    if (transform().parent() != home_) transform().SetParent(home_, true);
}

void Explosion::Explode(int32_t explosionID, const Engine::Color& color, bool isBackExplosion) {
    ReturnToHome();
    // Clears the id left by an earlier bullet burst, so its sound is not asked for again.
    currentExplosionSfxId = 0;
    PlayController(explosionID);
    if (spriteRenderer_) {
        spriteRenderer_->color = color;
        spriteRenderer_->sortingLayerName = isBackExplosion ? "BackExplosion" : "Explosion";
    }
    transform().localRotation = 0.0f;
}

void Explosion::Explode(const ExplosionInfo& info, const Engine::Color& color, float dirZ, const KelvaranSkill& skill) {
    ReturnToHome();
    explosionInfo = info;
    currentExplosionSfxId = info.explosionSfxId;
    PlayController(info.id);
    float rotation = 0.0f;
    // With a heading of 90 and a diagonal angle of 45, a free burst turns to 135 and a frozen one
    // to 45. A frozen burst with an angle of -45 stays at 0, as negative angles count only when
    // added to a heading.
    if (info.isFreezeRotationZ)
        rotation = info.diagonalAngle > 0.0f ? info.diagonalAngle : 0.0f;
    else
        rotation = dirZ + info.diagonalAngle;
    // Without a player manager or a linked character the burst stays under its pool and plays
    // where it was placed.
    if (skill.skillID == kPlayerBoundSkillID && KelvaranPlayerManager::HasInstance()) {
        if (KelvaranCharacter* player = KelvaranPlayerManager::Instance().linkedCharacter.Get())
            transform().SetParent(&player->transform(), true);
    }
    // Set after the parent is final, because the angle is relative to it: a burst bound to the
    // player turns with the player.
    transform().localRotation = rotation;
    if (spriteRenderer_) {
        spriteRenderer_->color = color;
        spriteRenderer_->sortingLayerName = info.explosionLayerType == 2   ? "FrontExplosion"
                                            : info.explosionLayerType == 1 ? "BackExplosion"
                                                                           : "Explosion";
    }
}

// Looks the renderer up when it has not been cached yet. The parent is left alone; a burst bound
// to the player goes home at the next Explode.
void Explosion::Destroy() {
    if (auto* renderer = spriteRenderer_ ? spriteRenderer_ : gameObject().GetComponent<Engine::SpriteRenderer>())
        renderer->setEnabled(false);
    if (animator_) animator_->setEnabled(false);
}

}  // namespace Kelvaran::Core
