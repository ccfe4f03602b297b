#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"

namespace Engine {

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Color TweenLerp(Color a, Color b, float t) {
    return Color{TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

// A tween of one value through a getter and a setter. The start is the value the getter
// gives when the tween first starts (after its delay), unless From() fixes it; a restart
// replays the same start and end.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    static std::shared_ptr<Tweener> Make(Getter get, Setter set, T end, float duration) {
        auto t = std::shared_ptr<Tweener>(new Tweener(std::move(get), std::move(set), end, duration));
        return t;
    }

    Tweener& From(T start) {
        start_ = start;
        return *this;
    }
    // Sets the start and shows it at once (an authored "from" animation).
    Tweener& FromNow(T start) {
        start_ = start;
        if (set_) set_(start);
        return *this;
    }
    T endValue() const { return end_; }
    std::optional<T> startValue() const { return start_; }

protected:
    void OnStartup() override {
        if (!start_ && get_) start_ = get_();
    }
    void RenderLocal(double, double to, bool) override {
        if (set_ && start_) set_(TweenLerp(*start_, end_, EasedFraction(to)));
    }

private:
    Tweener(Getter get, Setter set, T end, float duration) : get_(std::move(get)), set_(std::move(set)), end_(end) {
        duration_ = duration > 0 ? duration : 0.0;
    }
    Getter get_;
    Setter set_;
    T end_;
    std::optional<T> start_;
};

}  // namespace Engine
