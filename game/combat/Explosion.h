#pragma once

#include <cstdint>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/data/ExplosionInfo.h"

namespace Engine {
class Animator;
class Transform;
class SpriteRenderer;
}  // namespace Engine

namespace Kelvaran::Core {

struct KelvaranSkill;

// A pooled explosion effect. Pools hand explosions out in turn and never switch them off, so
// hiding one means hiding what it draws.
class Explosion : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    int32_t currentExplosionSfxId = 0;
    int32_t currentControllerId = -1;
    ExplosionInfo explosionInfo;  // the record of the last bullet burst
    // The burst that travels with the player; the explosion object itself is parented there.
    static constexpr int32_t kPlayerBoundSkillID = 17;  // the explosion controller playing, -1 before the first burst

    // Finds what it draws with and hides it until it is used.
    void OnCreate() override;
    // Renderer and animator off.
    void RendererOff();
    // The burst's own sound (an event of its animation).
    void PlayExplosionSfx();
    // The burst on a landed hit: controller explosionID from its start, the tint, the back or normal
    // explosion layer, no rotation, no sound of its own. The caller has placed it.
    void Explode(int32_t explosionID, const Engine::Color& color, bool isBackExplosion);
    // A bullet's burst: the record's controller, sound and layer, turned with the bullet's heading
    // (dirZ, degrees) unless the record keeps it upright. The caller has placed it.
    void Explode(const ExplosionInfo& info, const Engine::Color& color, float dirZ, const KelvaranSkill& skill);
    // Hides the explosion; its object stays on for the next hand-out.
    void Destroy();

private:
    void PlayController(int32_t controllerId);
    // A burst once bound to the player goes back under its pool before it is used again.
    void ReturnToHome();

    Engine::Animator* animator_ = nullptr;
    Engine::SpriteRenderer* spriteRenderer_ = nullptr;
    Engine::Transform* home_ = nullptr;  // the parent it was made under (its pool)
};

}  // namespace Kelvaran::Core
