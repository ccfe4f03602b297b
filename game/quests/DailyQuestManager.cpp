#include "game/quests/DailyQuestManager.h"

#include <utility>

#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

DailyQuestManager::DailyQuestManager()
    : PeriodQuestList(DataEventType::ModifyDailyQuestList, [] { return CORE_CONFIG::QUEST_DAILY_CNT; }, "QSD_",
                      ChangeSourceType::DailyQuestClear, 3, GeneralEventType::DailyInit) {}

void DailyQuestManager::OnCreate() {
    WFSingleton<DailyQuestManager>::OnCreate();
    StartListening();
}

void DailyQuestManager::OnDestroy() { StopListening(); }

void DailyQuestManager::DisplayTab(const std::string& serverTimeStr) {
    CheckAndInitQuestsInner(serverTimeStr);
    DisplayPeriodTab();
}

void DailyQuestManager::SetQuestStartTime(std::string text, bool isTrigger) {
    questStartTime = std::move(text);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyDailyQuestStartTime);
}

void DailyQuestManager::SetBonusRewarded(int32_t value, bool isTrigger) {
    bonusRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyDailyQuestBonusRewarded);
}

bool DailyQuestManager::IsResetDue(const std::string& serverTimeStr) const {
    if (!StoredTime::ReadKst(serverTimeStr)) {
        KelvaranTools::LogError(fmt::format("Daily quests: server time \"{}\" does not read", serverTimeStr));
        return false;
    }
    return StoredTime::IsLaterKstDate(questStartTime, serverTimeStr);
}

bool DailyQuestManager::CheckAndInitQuestsInner(const std::string& serverTimeStr) {
    if (!IsResetDue(serverTimeStr)) return false;
    SetQuestStartTime(serverTimeStr, true);
    InitRewardedQuests();
    SetBonusRewarded(-1, true);
    if (saveAndUpload) saveAndUpload();
    return true;
}

bool DailyQuestManager::IsNewMonthSinceQuestStart(const std::string& loginTimeStr) const {
    auto login = StoredTime::ReadKst(loginTimeStr);
    if (!login) return false;
    auto start = StoredTime::ReadKst(questStartTime);
    return !start || StoredTime::IsEarlierKstMonth(*start, *login);
}

}  // namespace Kelvaran::Core
