#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/live/DailyRewardIndex.h"
#include "game/ui/LocalizedLabelSet.h"

namespace Kelvaran::Core {

// The day board that the daily login reward, the launch and support events share: one cell per
// day in a list that scrolls, the get button with its already-received mark in its place, and the
// time left.
struct DayRewardBoard {
    std::vector<Engine::Handle<DailyRewardIndex>> rows;
    // The days' list; its content is the cells' wrapper.
    Engine::Handle<Engine::ScrollRect> scrollRect;
    int32_t columns = 1;
    Engine::Handle<Engine::Button> getButton;
    Engine::Handle<Engine::GameObject> alreadyReceivedObj;
    Engine::Handle<Engine::Text> remainingTimeText;

    // The list shows three lines and a half at most, beyond which it scrolls.
    static constexpr float kMaxListHeight = 700.0f;

    // `days` cells, `columns` to a line, in a list as tall as its lines (at most `maxListHeight`) in
    // the middle of the panel; the button and the time below it.
    static DayRewardBoard Build(Engine::Transform& panel, LocalizedLabelSet& labels, int32_t days, int32_t columns,
                                std::function<void()> onGet, float maxListHeight = kMaxListHeight);

    // The list's vertical position (1 the top) that shows the line of the day (0-based): its line
    // over the last line, so that the first line is at the top and the last at the bottom.
    float PositionOfDay(int32_t day) const;

    // Row i keeps rewards[i].
    void SetRewards(const std::vector<Reward>& rewards);
    // The button usable (and the mark hidden) while a claim is possible; every row shows its day,
    // focused and marked as the callers say.
    void Show(bool claimable, const std::function<bool(int32_t day)>& focused,
              const std::function<bool(int32_t day)>& received);
    // `labelKey`, a General text with {0} for the time, says what the time runs to; empty shows the
    // bare time.
    void SetRemainingTime(std::chrono::nanoseconds left, const std::string& labelKey = {});
};

}  // namespace Kelvaran::Core
