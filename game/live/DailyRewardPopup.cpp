#include "game/live/DailyRewardPopup.h"

#include <utility>

#include "engine/UIFactory.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

DailyRewardPopup& DailyRewardPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "DailyRewardPopup");
    DailyRewardPopup& popup = host.AddComponent<DailyRewardPopup>();
    popup.BuildFrame({1000, 1300});
    return popup;
}

void DailyRewardPopup::SetDailyRewardIndex(int32_t idx, std::string lastTime, bool isTrigger) {
    dailyRewardIndex = idx;
    dailyRewardLastTime = std::move(lastTime);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyDailyRewardIndex);
}

bool DailyRewardPopup::CheckCanGetDailyReward(const std::string& serverTimeStr) const {
    return StoredTime::IsLaterKstDate(dailyRewardLastTime, serverTimeStr);
}

bool DailyRewardPopup::NeedRewardedAtLoginTime(const std::string& loginTimeStr) const {
    if (GuideTutorialManager::Instance().currentBasicTutorialIdx < CORE_CONFIG::DAILY_REWARD_OPEN_TUTORIAL) {
        return false;
    }
    if (!StoredTime::ReadKst(loginTimeStr)) return true;
    return StoredTime::IsLaterKstDate(dailyRewardLastTime, loginTimeStr);
}

void DailyRewardPopup::DisplayPopup(const std::string& serverTimeStr) {
    displayedServerTime = serverTimeStr;
    OpenPopup();
}

std::optional<int32_t> DailyRewardPopup::ClaimReward(const std::string& serverTimeStr) {
    if (!CheckCanGetDailyReward(serverTimeStr)) return std::nullopt;
    const int32_t claimed = ((dailyRewardIndex % kDays) + kDays) % kDays;
    SetDailyRewardIndex((claimed + 1) % kDays, serverTimeStr, true);
    return claimed;
}

}  // namespace Kelvaran::Core
