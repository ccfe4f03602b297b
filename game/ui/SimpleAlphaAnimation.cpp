/*
 * Loops a sprite's alpha along a curve, reading it at the age's remainder within the period,
 * scaled to 0..1.
 */
#include "game/ui/SimpleAlphaAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Kelvaran::Core {

void SimpleAlphaAnimation::OnCreate() {
    if (!target) target = gameObject().GetComponent<Engine::SpriteRenderer>();
}

void SimpleAlphaAnimation::Update() {
    age += Engine::Time::deltaTime();
    Engine::SpriteRenderer* sprite = target.Get();
    if (!sprite || period <= 0.0f) return;
    // With a period of 2 and an age of 5, the remainder is 1 and the curve is read at 0.5.
    sprite->color.a = animCurve.Evaluate(std::fmod(age, period) / period);
}

}  // namespace Kelvaran::Core
