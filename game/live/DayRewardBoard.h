#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/live/DailyRewardIndex.h"
#include "game/ui/LocalizedLabelSet.h"

namespace Kelvaran::Core {

// The day board that the daily login reward, the launch, support and routine events share: one row
// per day, the get button with its already-received mark in its place, and the time left.
struct DayRewardBoard {
    std::vector<Engine::Handle<DailyRewardIndex>> rows;
    Engine::Handle<Engine::Button> getButton;
    Engine::Handle<Engine::GameObject> alreadyReceivedObj;
    Engine::Handle<Engine::Text> remainingTimeText;

    // `days` rows in `columns` columns in a box of the panel, the button and the time below it.
    static DayRewardBoard Build(Engine::Transform& panel, LocalizedLabelSet& labels, int32_t days, int32_t columns,
                                std::function<void()> onGet);

    // Row i keeps rewards[i].
    void SetRewards(const std::vector<Reward>& rewards);
    // The button usable (and the mark hidden) while a claim is possible; every row shows its day,
    // focused and marked as the callers say.
    void Show(bool claimable, const std::function<bool(int32_t day)>& focused,
              const std::function<bool(int32_t day)>& received);
    void SetRemainingTime(std::chrono::nanoseconds left);
};

}  // namespace Kelvaran::Core
