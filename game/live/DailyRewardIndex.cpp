#include "game/live/DailyRewardIndex.h"

#include "engine/ui/UIFactory.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

DailyRewardIndex& DailyRewardIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, anchor, kSize);
    DailyRewardIndex& index = row.AddComponent<DailyRewardIndex>();
    index.rewardIcon = &RewardIcon::Build(row.transform(), "RewardIcon", {0.5f, 0.6f}, {110, 110});
    index.dayText = &UIFactory::AddText(UIFactory::Box(row.transform(), "DayText", {0.5f, 0.1f}, {130, 40}), "", 24);
    Engine::GameObject& focused = UIFactory::Box(row.transform(), "Focused", {0.5f, 0.5f}, kSize);
    UIFactory::AddImage(focused, "DailyRewardFocused", Engine::Color{1, 1, 1, 1}, false);
    focused.SetActive(false);
    index.focusedObj = &focused;
    Engine::GameObject& received = UIFactory::Box(row.transform(), "Received", {0.5f, 0.6f}, {110, 110});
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
