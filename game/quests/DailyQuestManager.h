#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/quests/PeriodQuestList.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The daily quests ("QSD_"): new targets for the claimed quests at the first server time of each
// KST day. CORE_CONFIG::QUEST_DAILY_CNT values, -1 for a missing one.
class DailyQuestManager : public Wrenfold::Tools::WFSingleton<DailyQuestManager>, public PeriodQuestList {
public:
    std::string questStartTime = "InvalidTime";

    // Writes the save file and uploads after a reset (the save manager's SyncData and upload).
    std::function<void()> saveAndUpload;

    DailyQuestManager();
    void OnCreate() override;
    void OnDestroy() override;
    using QuestProgressList::CanClear;
    // The list shown in the mission window: rows bound once, the reset test, a redraw.
    void DisplayTab(const std::string& serverTimeStr);
    using QuestProgressList::ClaimQuest;
    using QuestProgressList::InitRewardedQuests;
    using QuestProgressList::IsCleared;

    void SetQuestStartTime(std::string text, bool isTrigger);
    void SetBonusRewarded(int32_t value, bool isTrigger);

    // Whether a reset is due at that server time: no start time yet, or the start lies on an
    // earlier KST date. A server time that does not read is never due.
    bool IsResetDue(const std::string& serverTimeStr) const;
    // When due: new start time, new targets, bonus milestones from the start, save and upload; true.
    bool CheckAndInitQuestsInner(const std::string& serverTimeStr) override;
    // Whether the monthly routines are due at sign-in: no start time yet, or the start lies in an
    // earlier KST (year, month) than the login time.
    bool IsNewMonthSinceQuestStart(const std::string& loginTimeStr) const;
};

}  // namespace Kelvaran::Core
