#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/holdings/Reward.h"
#include "game/quests/QuestProgressList.h"
#include "game/quests/QuestTabRows.h"
#include "game/tools/DataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

class ConfirmPopup;
class MissionPopup;

// The repeatable quests ("QSR_"), which never reset: per quest the times it has paid. A quest of
// target T pays once per T of its measure, up to its maximum; claims go through one confirmed
// reward-all. CORE_CONFIG::QUEST_REPEATABLE_CNT values, 0 for a missing one.
class RepeatableQuestManager : public Wrenfold::Tools::WFSingleton<RepeatableQuestManager>,
                               public QuestProgressList,
                               public Wrenfold::Tools::WFEventListener<DataEvent> {
public:
    QuestTabRows tab;
    Engine::Handle<MissionPopup> missionPopup;
    ConfirmPopup* confirmPopup = nullptr;

    RepeatableQuestManager();
    void OnCreate() override;
    void OnDestroy() override;
    // While the game auto-saves, a new best stage, ad watch or dungeon level redraws the rows and
    // the badge.
    void OnWFEvent(const DataEvent& dataEvent) override;

    const Quest* GetQuest(int32_t questIdx) const;
    bool CanClearQuest(int32_t questIdx) const;
    void IncreaseQuest(int32_t questIdx, const mpz_class& num);
    void DisplayTab();
    void UpdateQuestUI(bool isReorder);
    // The badge and the reward-all button follow whether a quest can be claimed; then the mission
    // window's badges.
    void CheckAndShowNoti();
    // Pays every whole target reached of every quest, merged per reward kind and extra text;
    // "NO_REWARD" when there is none. Answers what was granted.
    std::vector<Reward> OnClickRewardAllButton();
    // A row's button: the reward-all, after a confirmation.
    void OnClickRewardButton();
};

}  // namespace Kelvaran::Core
