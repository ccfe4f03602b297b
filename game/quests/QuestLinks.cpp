#include "game/quests/QuestLinks.h"

#include "game/data/SaveAndLoadManager.h"
#include "game/quests/MissionPopup.h"
#include "game/ui/KelvaranPopupManager.h"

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

}  // namespace Kelvaran::Core
