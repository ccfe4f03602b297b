#include "game/ui/ArrivalBounce.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

namespace Kelvaran::Core {

Engine::TweenAnimation& AddArrivalBounce(Engine::GameObject& object) {
    auto bounce = Engine::Tweens::Scale(object.transform(), 1.0f, 0.25f);
    bounce->From(Engine::Vector2{1.25f, 1.25f});
    bounce->SetEase(Engine::Ease::OutBack).SetUpdate(true);
    Engine::TweenAnimation& anim = object.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(bounce);
    return anim;
}

}  // namespace Kelvaran::Core
