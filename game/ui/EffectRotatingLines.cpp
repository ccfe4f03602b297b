/*
 * Builds and plays a set of lines that turn while the whole effect fades in and grows. Build puts
 * the turns, the fade and the growth into one sequence and stores its player in appearAnimation;
 * both ShowEffect forms replay that sequence.
 */
#include "game/ui/EffectRotatingLines.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

// The tint goes on the images alone, apart from the group's fade; the form without a colour keeps
// the last tint, which is white after Build.
void EffectRotatingLines::ShowEffect(Engine::Color color) {
    for (auto& line : lineImages)
        if (Engine::Image* image = line.Get()) image->color = color;
    ShowEffect();
}

void EffectRotatingLines::ShowEffect() {
    if (Engine::TweenAnimation* anim = appearAnimation.Get()) anim->Restart();
}

EffectRotatingLines& EffectRotatingLines::Build(Engine::Transform& parent, const std::string& name, int lineCount) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, {0.5f, 0.5f}, {900, 900});
    EffectRotatingLines& effect = root.AddComponent<EffectRotatingLines>();
    auto appear = Engine::Tweens::NewSequence();
    for (int i = 0; i < lineCount; ++i) {
        Engine::GameObject& line = UIFactory::Stretched(root.transform(), "Line" + std::to_string(i));
        effect.lineImages.push_back(&UIFactory::AddImage(line, "RotatingLines", Engine::Color{1, 1, 1, 1}, false));
        // Each line turns its own way.
        auto turn = Engine::Tweens::Rotate(line.transform(), i % 2 == 0 ? 360.0f : -360.0f, 8.0f);
        turn->From(0.0f);
        // Linear easing keeps the speed even: 360 degrees in 8 seconds is 45 a second.
        turn->SetEase(Engine::Ease::Linear);
        appear->Insert(0.0f, turn);
    }
    Engine::CanvasGroup& group = root.AddComponent<Engine::CanvasGroup>();
    auto fade = Engine::Tweens::Fade(group, 1.0f, 0.3f);
    fade->From(0.0f);
    auto grow = Engine::Tweens::Scale(root.transform(), 1.0f, 0.3f);
    grow->From(Engine::Vector2{0.5f, 0.5f});
    grow->SetEase(Engine::Ease::OutBack);
    // Inserted at 0, both start together with the turns; appended, they would wait until the
    // 8-second turns had ended.
    appear->Insert(0.0f, fade).Insert(0.0f, grow);
    appear->SetUpdate(true);
    auto& anim = root.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(appear);
    effect.appearAnimation = &anim;
    return effect;
}

}  // namespace Kelvaran::Core
