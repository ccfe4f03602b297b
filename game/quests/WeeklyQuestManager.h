#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/quests/PeriodQuestBoard.h"
#include "game/tools/DataEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The weekly quests ("QSW_"): a reset once the stored next-Monday 00:00 KST has passed.
// CORE_CONFIG::QUEST_WEEKLY_CNT values, -1 for a missing one. No ad rows.
class WeeklyQuestManager : public Wrenfold::Tools::WFSingleton<WeeklyQuestManager>,
                           public PeriodQuestBoard,
                           public Wrenfold::Tools::WFEventListener<DataEvent>,
                           public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr int32_t kMinimumRows = 6;

    // The next reset as a UTC text; "InvalidTime" when there is none.
    std::string weeklyResetTime = "InvalidTime";

    std::function<void()> saveAndUpload;

    WeeklyQuestManager();
    void OnCreate() override;
    void OnDestroy() override;
    using QuestProgressList::CanClear;
    using QuestProgressList::ClaimQuest;
    using QuestProgressList::InitRewardedQuests;
    using QuestProgressList::IsCleared;

    void SetQuestResetTime(std::string text, bool isTrigger);
    void SetBonusRewarded(int32_t value, bool isTrigger);

    // Due when no reset moment is stored or it lies before that server time (KST). A server time
    // that does not read is never due.
    bool IsResetDue(const std::string& serverTimeStr) const;
    // When due: the next Monday 00:00 KST as the new moment, new targets, bonus from the start,
    // save and upload; true. The mission window's head then shows the time to the stored moment
    // when it shows the weekly list.
    bool CheckAndInitQuestsInner(const std::string& serverTimeStr) override;

    // The row a data event redraws; -1 for none.
    static int32_t RowOfDataEvent(const DataEvent& dataEvent);

    void OnWFEvent(const DataEvent& dataEvent) override;
    void OnWFEvent(const GeneralEvent& generalEvent) override;

protected:
    PeriodQuestListIndex& MakeRow(Engine::Transform& parent, int32_t position) override;
};

}  // namespace Kelvaran::Core
