#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

// Tweens and callbacks placed on one timeline. Append puts a tween after everything so far,
// Join at the same start as the one appended last, Insert at a given time. The sequence
// owns its tweens: they are no longer advanced on their own.
class Sequence final : public Tween {
public:
    static std::shared_ptr<Sequence> Make();

    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atTime, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atTime, Callback callback);

protected:
    void RenderLocal(double from, double to, bool fire) override;

private:
    Sequence() { SetEase(Ease::Linear); }
    struct Entry {
        double start;
        std::shared_ptr<Tween> tween;  // or a callback
        Callback callback;
    };
    bool Crossed(double at, double from, double to) const;
    void Place(double start, std::shared_ptr<Tween> tween);
    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
};

}  // namespace Engine
