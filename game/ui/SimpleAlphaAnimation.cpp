#include "game/ui/SimpleAlphaAnimation.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Kelvaran::Core {

void SimpleAlphaAnimation::OnCreate() {
    if (!target) target = gameObject().GetComponent<Engine::Graphic>();
}

void SimpleAlphaAnimation::Update() {
    age += Engine::Time::deltaTime();
    Engine::Graphic* graphic = target.Get();
    if (!graphic || period <= 0.0f) return;
    graphic->color.a = animCurve.Evaluate(std::fmod(age, period) / period);
}

}  // namespace Kelvaran::Core
