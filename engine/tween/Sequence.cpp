#include "engine/tween/Sequence.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr double kTimeEpsilon = 1e-9;  // frame steps do not add up to round seconds in binary
}  // namespace

std::shared_ptr<Sequence> Sequence::Make() { return std::shared_ptr<Sequence>(new Sequence()); }

void Sequence::Place(double start, std::shared_ptr<Tween> tween) {
    if (!tween || tween.get() == this) return;
    tween->sequenced_ = true;
    tween->autoKill_ = false;
    tween->NoteLeaving();
    duration_ = std::max(duration_, start + tween->SequencedLength());
    entries_.push_back(Entry{start, std::move(tween), {}});
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    lastStart_ = duration_;
    Place(duration_, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    Place(lastStart_, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atTime, std::shared_ptr<Tween> tween) {
    Place(std::max(0.0f, atTime), std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(static_cast<float>(duration_), std::move(callback)); }

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
    double at = std::max(0.0f, atTime);
    duration_ = std::max(duration_, at);
    entries_.push_back(Entry{at, nullptr, std::move(callback)});
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
    return *this;
}

bool Sequence::Crossed(double at, double from, double to) const {
    if (to > from) return at <= to + kTimeEpsilon && (at > from + kTimeEpsilon || (at == 0.0 && from == 0.0));
    return duration_ <= 0 && to == from;  // an instant sequence passes its callbacks once
}

void Sequence::RenderLocal(double from, double to, bool fire) {
    // Tweens not yet reached go back to their start, later ones first; then every reached
    // tween draws in timeline order, so the latest one decides a shared value.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->tween && it->start > to + kTimeEpsilon) it->tween->SequencedMoveTo(to - it->start, false);
    for (Entry& e : entries_) {
        if (e.start > to + kTimeEpsilon) break;
        if (e.tween) {
            e.tween->SequencedMoveTo(std::max(0.0, to - e.start), fire);
        } else if (fire && e.callback && Crossed(e.start, from, to)) {
            e.callback();
        }
    }
}

}  // namespace Engine
