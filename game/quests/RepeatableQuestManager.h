#pragma once

#include "game/quests/QuestProgressList.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The repeatable quests ("QSR_"), which never reset: per quest the last multiple paid.
// CORE_CONFIG::QUEST_REPEATABLE_CNT values, 0 for a missing one.
class RepeatableQuestManager : public Wrenfold::Tools::WFSingleton<RepeatableQuestManager>,
                               public QuestProgressList {
public:
    RepeatableQuestManager();
    void OnCreate() override;
};

}  // namespace Kelvaran::Core
