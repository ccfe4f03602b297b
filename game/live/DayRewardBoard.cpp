#include "game/live/DayRewardBoard.h"

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/tools/KelvaranToolsRemainingTime.h"

namespace Kelvaran::Core {

DayRewardBoard DayRewardBoard::Build(Engine::Transform& panel, LocalizedLabelSet& labels, int32_t days, int32_t columns,
                                     std::function<void()> onGet) {
    using Engine::UIFactory;
    DayRewardBoard board;
    const int32_t lines = (days + columns - 1) / columns;
    Engine::GameObject& grid = UIFactory::Box(panel, "DailyRewardIndices", {0.5f, 0.55f}, {940, 190.0f * lines});
    for (int32_t i = 0; i < days; ++i) {
        const float x = (static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns);
        const float y = 1.0f - (static_cast<float>(i / columns) + 0.5f) / static_cast<float>(lines);
        board.rows.emplace_back(&DailyRewardIndex::Build(grid.transform(), fmt::format("Day{}", i), {x, y}));
    }
    board.remainingTimeText =
        &UIFactory::AddText(UIFactory::Box(panel, "RemainingTimeText", {0.3f, 0.08f}, {500, 50}), "", 28);
    Engine::Button& get = UIFactory::MakeButton(panel, "GetButton", {0.75f, 0.08f}, {320, 110}, {}, "", std::move(onGet));
    labels.AddButtonLabel(get, "GET_REWARD");
    board.getButton = &get;
    Engine::GameObject& received = UIFactory::Box(panel, "AlreadyReceived", {0.75f, 0.08f}, {320, 110});
    labels.Add(UIFactory::AddText(received, "", 30), "ALREADY_RECEIVED");
    received.SetActive(false);
    board.alreadyReceivedObj = &received;
    return board;
}

void DayRewardBoard::SetRewards(const std::vector<Reward>& rewards) {
    for (size_t i = 0; i < rows.size() && i < rewards.size(); ++i)
        if (DailyRewardIndex* row = rows[i].Get()) row->SetReward(rewards[i]);
}

void DayRewardBoard::Show(bool claimable, const std::function<bool(int32_t day)>& focused,
                          const std::function<bool(int32_t day)>& received) {
    if (Engine::GameObject* mark = alreadyReceivedObj.Get()) mark->SetActive(!claimable);
    if (Engine::Button* button = getButton.Get()) {
        button->interactable = claimable;
        button->gameObject().SetActive(claimable);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        DailyRewardIndex* row = rows[i].Get();
        if (!row) continue;
        const auto day = static_cast<int32_t>(i);
        row->SetFocused(focused(day));
        row->SetDynamicUI(day + 1);
        row->SetReceived(received(day));
    }
}

void DayRewardBoard::SetRemainingTime(std::chrono::nanoseconds left) {
    if (Engine::Text* text = remainingTimeText.Get()) text->text = KelvaranTools::GetLocalizedRemainingTimeString(left);
}

}  // namespace Kelvaran::Core
