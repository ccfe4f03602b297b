#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/SpriteRenderer.h"

namespace Kelvaran::Core {

// A sprite whose opacity follows a curve over a period, again and again, in game time.
class SimpleAlphaAnimation : public Engine::Component {
public:
    Engine::AnimationCurve animCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float period = 2.0f;
    float age = 0.0f;
    // The sprite it fades; its own object's sprite when not set.
    Engine::Handle<Engine::SpriteRenderer> target;

    void OnCreate() override;
    void Update() override;
};

}  // namespace Kelvaran::Core
