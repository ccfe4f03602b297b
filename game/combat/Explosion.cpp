#include "game/combat/Explosion.h"

#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

void Explosion::OnCreate() {
    animator_ = gameObject().GetComponent<Engine::Animator>();
    spriteRenderer_ = gameObject().GetComponent<Engine::SpriteRenderer>();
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

void Explosion::Explode(int32_t explosionID, const Engine::Color& color, bool isBackExplosion) {
    currentExplosionSfxId = 0;
    if (spriteRenderer_) spriteRenderer_->setEnabled(true);
    if (animator_) {
        animator_->setEnabled(true);
        const auto& controllers = KelvaranAssetManager::Instance().explosionAnimatorControllers();
        if (explosionID >= 0 && static_cast<size_t>(explosionID) < controllers.size()) {
            if (auto controller = CharacterAnimatorControllers::Get(controllers[static_cast<size_t>(explosionID)]))
                animator_->SetController(std::move(controller));
            animator_->Rebind();
        } else {
            KelvaranTools::LogWarning("No explosion controller " + std::to_string(explosionID));
        }
    }
    currentControllerId = explosionID;
    if (spriteRenderer_) {
        spriteRenderer_->color = color;
        spriteRenderer_->sortingLayerName = isBackExplosion ? "BackExplosion" : "Explosion";
    }
    transform().localRotation = 0.0f;
}

void Explosion::Destroy() {
    if (auto* renderer = spriteRenderer_ ? spriteRenderer_ : gameObject().GetComponent<Engine::SpriteRenderer>())
        renderer->setEnabled(false);
    if (animator_) animator_->setEnabled(false);
}

}  // namespace Kelvaran::Core
