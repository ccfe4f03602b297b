#include "platform/DelayedAnswers.h"

#include <algorithm>

namespace Platform {
namespace {

// Frame steps such as 1/60 s do not add up exactly in floating point; a delay
// of one second must still be due after sixty of them.
constexpr double dueTolerance = 1e-9;

}  // namespace

void DelayedAnswers::Add(double delaySeconds, std::function<void()> answer)
{
    pending_.push_back({now_ + std::max(0.0, delaySeconds), nextOrder_++, std::move(answer)});
}

void DelayedAnswers::Update(double elapsedRealSeconds)
{
    now_ += std::max(0.0, elapsedRealSeconds);
    // Take the due answers out first: an answer may ask again, and that new
    // request waits for a later update.
    const auto notDue = std::stable_partition(pending_.begin(), pending_.end(), [this](const Pending& pending) {
        return pending.dueAt > now_ + dueTolerance;
    });
    std::vector<Pending> due(std::make_move_iterator(notDue), std::make_move_iterator(pending_.end()));
    pending_.erase(notDue, pending_.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order;
    });
    for (auto& pending : due) pending.answer();
}

}  // namespace Platform
