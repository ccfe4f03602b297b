#pragma once

#include <vector>

namespace Engine {

// A value over time from keyframes, straight between neighbouring keys and flat beyond the ends.
class AnimationCurve {
public:
    struct Key {
        float time;
        float value;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    // The same value from `start` to `end`.
    static AnimationCurve Constant(float start, float end, float value);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;  // by time
};

}  // namespace Engine
