#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class TimelinePlayer;

// Advances every timeline player in the Late phase, in the order they were created. One
// system for all players, so players made inside a frame do not change the runtime's list.
class TimelineUpdater : public Component {
public:
    static TimelineUpdater& Current();

    void Add(TimelinePlayer& player);
    void Remove(const TimelinePlayer& player);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Step();

    std::vector<Handle<TimelinePlayer>> players_;
    int systemId_ = 0;
};

}  // namespace Engine
