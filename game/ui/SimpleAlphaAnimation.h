#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Graphic.h"

namespace Kelvaran::Core {

// A graphic whose opacity follows a curve over a period, again and again, in game time.
class SimpleAlphaAnimation : public Engine::Component {
public:
    Engine::AnimationCurve animCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float period = 2.0f;
    float age = 0.0f;
    // The graphic it fades; its own object's graphic when not set.
    Engine::Handle<Engine::Graphic> target;

    void OnCreate() override;
    void Update() override;
};

}  // namespace Kelvaran::Core
