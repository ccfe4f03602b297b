#include "game/quests/RepeatableQuestManager.h"

#include "game/frame/CORE_CONFIG.h"

namespace Kelvaran::Core {

RepeatableQuestManager::RepeatableQuestManager()
    : QuestProgressList(DataEventType::ModifyRepeatableQuestList, 0,
                        [] { return CORE_CONFIG::QUEST_REPEATABLE_CNT; }) {}

void RepeatableQuestManager::OnCreate() { WFSingleton<RepeatableQuestManager>::OnCreate(); }

}  // namespace Kelvaran::Core
