/*
 * Builds a stretched frame image with zero alpha and flashes it on request: Build attaches a
 * 0.4-second fade from opaque to clear, and PlayFrameAnim replays it.
 */
#include "game/ui/UpgradeFrameEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

void UpgradeFrameEffect::PlayFrameAnim() {
    // Image and tween are looked up separately, so when one handle is empty the other half of the
    // effect still runs.
    if (Engine::Image* image = frameAnimImage.Get()) image->color.a = 1.0f;
    if (Engine::TweenAnimation* anim = frameAnim.Get()) anim->Restart();
}

UpgradeFrameEffect& UpgradeFrameEffect::Build(Engine::Transform& parent, const std::string& name) {
    using Engine::UIFactory;
    Engine::GameObject& frame = UIFactory::Stretched(parent, name);
    UpgradeFrameEffect& effect = frame.AddComponent<UpgradeFrameEffect>();
    Engine::Image& image = UIFactory::AddImage(frame, "UpgradeFrame", Engine::Color{1, 1, 1, 0}, false);
    effect.frameAnimImage = &image;
    auto flash = Engine::Tweens::Fade(image, 0.0f, 0.4f);
    flash->From(1.0f);
    flash->SetUpdate(true);
    auto& anim = frame.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(flash);
    effect.frameAnim = &anim;
    return effect;
}

}  // namespace Kelvaran::Core
