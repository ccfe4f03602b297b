/*
 * Holds the one set of links in a function-local static, built on first use, so a link assigned
 * through Current() serves every later query.
 */
#include "game/quests/QuestLinks.h"

#include "game/data/SaveAndLoadManager.h"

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

MissionPopup* QuestLinks::FindMissionPopup() { return Find(&QuestLinks::missionPopup); }

}  // namespace Kelvaran::Core
