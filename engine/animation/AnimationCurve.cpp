/*
 * Sorts the keys once, so that Evaluate can find the pair around a time by binary search.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys of equal time keep their given order and form a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float start, float end, float value) {
    return AnimationCurve({{start, value}, {end, value}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above guarantee a key on both sides. Keys (0, 10) and (2, 20) give 12.5 at 0.5.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (b.time == a.time) return b.value;
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

}  // namespace Engine
