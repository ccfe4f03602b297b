/*
 * Keeps a list of handles to players and advances them from one Late phase system, registered in
 * OnCreate and removed in OnDestroy.
 */
#include "engine/animation/TimelineUpdater.h"

#include <algorithm>

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

TimelineUpdater& TimelineUpdater::Current() { return RuntimeService<TimelineUpdater>("[Timelines]"); }

void TimelineUpdater::Add(TimelinePlayer& player) { players_.emplace_back(&player); }

void TimelineUpdater::Remove(const TimelinePlayer& player) {
    // Handles that have gone empty are swept out as well.
    std::erase_if(players_, [&](const Handle<TimelinePlayer>& h) { return !h || h.Get() == &player; });
}

void TimelineUpdater::OnCreate() {
    systemId_ = gameObject().scene().runtime().AddSystem(FramePhase::Late, [this] { Step(); });
}

void TimelineUpdater::OnDestroy() {
    if (systemId_) gameObject().scene().runtime().RemoveSystem(systemId_);
    systemId_ = 0;
    players_.clear();
}

void TimelineUpdater::Step() {
    const TimeState& time = gameObject().scene().runtime().time();
    // Hooks may create or destroy players while we walk.
    auto players = players_;
    for (const Handle<TimelinePlayer>& h : players) {
        TimelinePlayer* p = h.Get();
        if (!p || !p->isActiveAndEnabled() || p->IsBeingDestroyed()) continue;
        p->Advance(p->updateClock == UpdateClock::GameTime ? time.deltaGameTicks : time.deltaRealTicks);
    }
}

}  // namespace Engine
