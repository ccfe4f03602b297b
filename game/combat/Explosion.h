#pragma once

#include <cstdint>

#include "engine/AnimationEventReceiver.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Kelvaran::Core {

// A pooled explosion effect. Pools hand explosions out in turn and never switch them off, so
// hiding one means hiding what it draws.
class Explosion : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    int32_t currentExplosionSfxId = 0;
    int32_t currentControllerId = -1;  // the explosion controller playing, -1 before the first burst

    // Finds what it draws with and hides it until it is used.
    void OnCreate() override;
    // Renderer and animator off.
    void RendererOff();
    // The burst's own sound (an event of its animation).
    void PlayExplosionSfx();
    // The burst on a landed hit: controller explosionID from its start, the tint, the back or normal
    // explosion layer, no rotation, no sound of its own. The caller has placed it.
    void Explode(int32_t explosionID, const Engine::Color& color, bool isBackExplosion);
    // Hides the explosion; its object stays on for the next hand-out.
    void Destroy();

private:
    Engine::Animator* animator_ = nullptr;
    Engine::SpriteRenderer* spriteRenderer_ = nullptr;
};

}  // namespace Kelvaran::Core
