#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/quests/PeriodQuestList.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The weekly quests ("QSW_"): a reset once the stored next-Monday 00:00 KST has passed.
// CORE_CONFIG::QUEST_WEEKLY_CNT values, -1 for a missing one.
class WeeklyQuestManager : public Wrenfold::Tools::WFSingleton<WeeklyQuestManager>, public PeriodQuestList {
public:
    // The next reset as a UTC text; "InvalidTime" when there is none.
    std::string weeklyResetTime = "InvalidTime";

    std::function<void()> saveAndUpload;

    WeeklyQuestManager();
    void OnCreate() override;
    void OnDestroy() override;
    using QuestProgressList::CanClear;
    // The list shown in the mission window: rows bound once, the reset test, a redraw.
    void DisplayTab(const std::string& serverTimeStr);
    using QuestProgressList::ClaimQuest;
    using QuestProgressList::InitRewardedQuests;
    using QuestProgressList::IsCleared;

    void SetQuestResetTime(std::string text, bool isTrigger);
    void SetBonusRewarded(int32_t value, bool isTrigger);

    // Due when no reset moment is stored or it lies before that server time (KST). A server time
    // that does not read is never due.
    bool IsResetDue(const std::string& serverTimeStr) const;
    // When due: the next Monday 00:00 KST as the new moment, new targets, bonus from the start,
    // save and upload; true.
    bool CheckAndInitQuestsInner(const std::string& serverTimeStr) override;
};

}  // namespace Kelvaran::Core
