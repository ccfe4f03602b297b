#pragma once

namespace Engine {

// Easing curves: a fraction of time 0..1 to a fraction of the way (Back and Elastic overshoot).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class EaseCurve {
public:
    // Every curve gives 0 at t = 0 and 1 at t = 1 exactly; t is clamped to 0..1.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
