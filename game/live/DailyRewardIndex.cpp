/*
 * Builds one day cell of a reward board and switches its marks on and off. Build lays out the
 * icon, the day text and two hidden marks in one box and keeps handles to them, through which the
 * setters reach them later. SetReward stores without drawing and SetDynamicUI draws what was
 * stored, so the reward has to be set first.
 */
#include "game/live/DailyRewardIndex.h"

#include "engine/ui/UIFactory.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

namespace {
// Inside the cell's focus frame: the icon's square, then the day's text, with a gap between.
constexpr float kInset = 6.0f, kDayTextHeight = 40.0f;
constexpr Engine::Vector2 kIconAnchor{0.5f, 1.0f}, kIconSize{110, 110}, kIconOffset{0, -kInset};
// 6 + 110 + 6 + 40 + 6 gives 168, which fits the cell height of 170; sizes that no longer fit stop
// the build here.
static_assert(kInset + kIconSize.y + kInset + kDayTextHeight + kInset <= DailyRewardIndex::kSize.y);
}  // namespace

DailyRewardIndex& DailyRewardIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, anchor, kSize);
    DailyRewardIndex& index = row.AddComponent<DailyRewardIndex>();
    // The icon at the top and the day's text in the strip below it, apart (a box's pivot is its anchor).
    index.rewardIcon = &RewardIcon::Build(row.transform(), "RewardIcon", kIconAnchor, kIconSize, kIconOffset);
    // Measured from the cell's bottom, the strip covers 6 to 46 and the icon 54 to 164, so they
    // stay 8 apart.
    index.dayText =
        &UIFactory::AddText(UIFactory::Box(row.transform(), "DayText", {0.5f, 0.0f}, {kSize.x, kDayTextHeight}, {0, kInset}), "", 24);
    Engine::GameObject& focused = UIFactory::Box(row.transform(), "Focused", {0.5f, 0.5f}, kSize);
    UIFactory::AddImage(focused, "DailyRewardFocused", Engine::Color{1, 1, 1, 1}, false);
    focused.SetActive(false);
    index.focusedObj = &focused;
    // Shares the icon's anchor, size and offset, so the check mark lies exactly over it.
    Engine::GameObject& received = UIFactory::Box(row.transform(), "Received", kIconAnchor, kIconSize, kIconOffset);
    UIFactory::AddImage(received, "CheckMark", Engine::Color{1, 1, 1, 1}, false);
    received.SetActive(false);
    index.receivedObj = &received;
    return index;
}

void DailyRewardIndex::SetReward(const Reward& value) { reward = value; }

void DailyRewardIndex::SetDynamicUI(int32_t day) {
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(reward);
    if (Engine::Text* text = dayText.Get()) text->text = KelvaranTools::GetLocalizedString("General", "NTH_DAY", day);
}

void DailyRewardIndex::SetFocused(bool focused) {
    if (Engine::GameObject* obj = focusedObj.Get()) obj->SetActive(focused);
}

void DailyRewardIndex::SetReceived(bool received) {
    if (Engine::GameObject* obj = receivedObj.Get()) obj->SetActive(received);
}

}  // namespace Kelvaran::Core
