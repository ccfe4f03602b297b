/*
 * Lays out a scrolling grid of day cells with a foot line below it and redraws it on request. It
 * decides no claim itself: the caller tells Show whether one is possible and passes two tests that
 * pick the days in focus and the days received. Rewards have to be set before Show, which has each
 * cell draw its icon from them. Parts are looked up through handles at each use, and one that is
 * gone is skipped.
 */
#include "game/live/DayRewardBoard.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsRemainingTime.h"

namespace Kelvaran::Core {

namespace {

constexpr float kListWidth = 940.0f;
constexpr float kSpacing = 30.0f;
// Above the first line and below the last, so that their cells lie clear of the list's edges.
constexpr float kEdge = 10.0f;
// The foot line: the time and the button, boxes of one height on one line a fixed way above the
// panel's bottom edge (whatever the panel's height) so that their middles line up, the time left of
// the panel's middle and the button right of it.
constexpr Engine::Vector2 kFootAnchor{0.5f, 0.0f};
constexpr float kFootBottom = 25.0f;
constexpr Engine::Vector2 kTimeSize{500, 110};
constexpr Engine::Vector2 kTimeOffset{-200, kFootBottom};
constexpr Engine::Vector2 kButtonSize{320, 110};
// Both boxes are centred on their offsets: the time spans -450 to 50 and the button 90 to 410 from
// the panel's middle, which leaves 40 between them.
constexpr Engine::Vector2 kButtonOffset{250, kFootBottom};

}  // namespace

DayRewardBoard DayRewardBoard::Build(Engine::Transform& panel, LocalizedLabelSet& labels, int32_t days, int32_t columns,
                                     std::function<void()> onGet, float maxListHeight) {
    using Engine::UIFactory;
    DayRewardBoard board;
    // At least one column, because the count is a divisor here and in PositionOfDay.
    board.columns = std::max(1, columns);
    // Rounds up: 7 days in 4 columns give (7 + 3) / 4 = 2 lines, the last one with 3 days.
    const int32_t lines = (days + board.columns - 1) / board.columns;
    const Engine::Vector2 cell = DailyRewardIndex::kSize;
    const float lineWidth = cell.x * static_cast<float>(board.columns) + kSpacing * static_cast<float>(board.columns - 1);
    // Two lines need 2 * 170 + 30 + 2 * 10 = 390. The list takes this height up to maxListHeight,
    // and content beyond that is reached by scrolling.
    const float contentHeight =
        cell.y * static_cast<float>(lines) + kSpacing * static_cast<float>(std::max(0, lines - 1)) + 2.0f * kEdge;
    Engine::GameObject& wrapper =
        Engine::ScrollList::Build(panel, "DailyRewardIndices", {0.5f, 0.55f}, {kListWidth, std::min(contentHeight, maxListHeight)},
                                  kSpacing, Engine::ScrollList::Centred(kListWidth, lineWidth, kEdge), board.columns);
    // A last line of fewer days lies in the middle, as the full lines do.
    if (auto* grid = wrapper.GetComponent<Engine::LayoutGroup>()) grid->centreShortRows = true;
    board.scrollRect = Engine::ScrollList::ViewOf(wrapper);
    for (int32_t i = 0; i < days; ++i)
        board.rows.emplace_back(&DailyRewardIndex::Build(wrapper.transform(), fmt::format("Day{}", i), {0.5f, 0.5f}));
    board.remainingTimeText =
        &UIFactory::AddText(UIFactory::Box(panel, "RemainingTimeText", kFootAnchor, kTimeSize, kTimeOffset), "", 28);
    Engine::Button& get =
        UIFactory::MakeButton(panel, "GetButton", kFootAnchor, kButtonSize, kButtonOffset, "", std::move(onGet));
    labels.AddButtonLabel(get, "GET_REWARD");
    board.getButton = &get;
    // Takes the button's exact place; Show turns on one of the two and hides the other.
    Engine::GameObject& received = UIFactory::Box(panel, "AlreadyReceived", kFootAnchor, kButtonSize, kButtonOffset);
    labels.Add(UIFactory::AddText(received, "", 30), "ALREADY_RECEIVED");
    received.SetActive(false);
    board.alreadyReceivedObj = &received;
    return board;
}

float DayRewardBoard::PositionOfDay(int32_t day) const {
    const auto days = static_cast<int32_t>(rows.size());
    const int32_t lastLine = (days - 1) / columns;
    // A single line needs no scrolling and would divide by zero below; an empty board also leaves
    // here, before clamp would get reversed bounds.
    if (lastLine <= 0) return 1.0f;
    const int32_t line = std::clamp(day, 0, days - 1) / columns;
    return 1.0f - static_cast<float>(line) / static_cast<float>(lastLine);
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
        // Days count from 0 in the two tests and from 1 in the text.
        row->SetDynamicUI(day + 1);
        row->SetReceived(received(day));
    }
}

void DayRewardBoard::SetRemainingTime(std::chrono::nanoseconds left, const std::string& labelKey) {
    Engine::Text* text = remainingTimeText.Get();
    if (!text) return;
    const std::string time = KelvaranTools::GetLocalizedRemainingTimeString(left);
    // An empty key shows the bare time; otherwise the time is passed as the argument of that
    // localized text.
    text->text = labelKey.empty() ? time : KelvaranTools::GetLocalizedString("General", labelKey, time);
}

}  // namespace Kelvaran::Core
