#include "game/quests/WeeklyQuestManager.h"

#include <utility>

#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/frame/KstCalendar.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

WeeklyQuestManager::WeeklyQuestManager()
    : PeriodQuestList(DataEventType::ModifyWeeklyQuestList, [] { return CORE_CONFIG::QUEST_WEEKLY_CNT; }, "QSW_",
                      ChangeSourceType::WeeklyQuestClear, 2, GeneralEventType::WeeklyInit) {}

void WeeklyQuestManager::OnCreate() {
    WFSingleton<WeeklyQuestManager>::OnCreate();
    StartListening();
}

void WeeklyQuestManager::OnDestroy() { StopListening(); }

void WeeklyQuestManager::DisplayTab(const std::string& serverTimeStr) {
    CheckAndInitQuestsInner(serverTimeStr);
    DisplayPeriodTab();
}

void WeeklyQuestManager::SetQuestResetTime(std::string text, bool isTrigger) {
    weeklyResetTime = std::move(text);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyWeeklyQuestResetTime);
}

void WeeklyQuestManager::SetBonusRewarded(int32_t value, bool isTrigger) {
    bonusRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyWeeklyQuestBonusRewarded);
}

bool WeeklyQuestManager::IsResetDue(const std::string& serverTimeStr) const {
    auto now = StoredTime::ReadKst(serverTimeStr);
    if (!now) {
        KelvaranTools::LogError(fmt::format("Weekly quests: server time \"{}\" does not read", serverTimeStr));
        return false;
    }
    auto reset = StoredTime::ReadKst(weeklyResetTime);
    return !reset || *reset < *now;
}

bool WeeklyQuestManager::CheckAndInitQuestsInner(const std::string& serverTimeStr) {
    if (!IsResetDue(serverTimeStr)) return false;
    const DateTime now = *StoredTime::ReadKst(serverTimeStr);
    SetQuestResetTime(KstCalendar::GetNextTargetWeeklyUtcTimeStr(now), true);
    InitRewardedQuests();
    SetBonusRewarded(-1, true);
    if (saveAndUpload) saveAndUpload();
    return true;
}

}  // namespace Kelvaran::Core
