#include "game/quests/QuestLinks.h"

#include <fmt/format.h>

#include "game/data/SaveAndLoadManager.h"
#include "game/live/ProgressPassManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/quests/MissionPopup.h"
#include "game/assembly/KelvaranPopupManager.h"

namespace Kelvaran::Core {

QuestLinks& QuestLinks::Current() {
    static QuestLinks links;
    return links;
}

bool QuestLinks::IsAutoSaving() {
    const QuestLinks& links = Current();
    if (links.isAutoSaving) return links.isAutoSaving();
    return SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving;
}

MissionPopup* QuestLinks::FindMissionPopup() {
    return KelvaranPopupManager::HasInstance() ? KelvaranPopupManager::Instance().missionPopup.Get() : nullptr;
}

bool QuestLinks::ShowMissionInnerTab(MissionCategory tab, int32_t innerTab, const std::string& lastServerTime) {
    switch (tab) {
        case MissionCategory::Quest:
            if (innerTab == 0) DailyQuestManager::Instance().DisplayTab(lastServerTime);
            else if (innerTab == 1) WeeklyQuestManager::Instance().DisplayTab(lastServerTime);
            else if (innerTab == 2) RepeatableQuestManager::Instance().DisplayTab();
            else KelvaranTools::LogError(fmt::format("Mission window: no quest list {}", innerTab));
            return true;
        case MissionCategory::ProgressPass:
            ProgressPassManager::Instance().DisplayTab(innerTab, -1, true);
            return true;
        case MissionCategory::MonthlyPass: return false;
    }
    return false;
}

}  // namespace Kelvaran::Core
