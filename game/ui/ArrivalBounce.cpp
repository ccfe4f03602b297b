#include "game/ui/ArrivalBounce.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/TweenAnimation.h"
#include "engine/Tweens.h"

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
