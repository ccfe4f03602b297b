#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/common/PropertyType.h"
#include "game/quests/PeriodQuestBoard.h"
#include "game/tools/DataEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/common/PropertyDataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The daily quests ("QSD_"): new targets for the claimed quests at the first server time of each
// KST day. CORE_CONFIG::QUEST_DAILY_CNT values, -1 for a missing one. Some rows are ad rows.
class DailyQuestManager : public Wrenfold::Tools::WFSingleton<DailyQuestManager>,
                          public PeriodQuestBoard,
                          public Wrenfold::Tools::WFEventListener<DataEvent>,
                          public Wrenfold::Tools::WFEventListener<PropertyDataEvent>,
                          public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr int32_t kMinimumRows = 13;

    std::string questStartTime = "InvalidTime";
    // The quest indices whose rows pay only after a rewarded ad.
    std::vector<int32_t> adQuestIndices = {2};

    // Writes the save file and uploads after a reset (the save manager's SyncData and upload).
    std::function<void()> saveAndUpload;

    DailyQuestManager();
    void OnCreate() override;
    void OnDestroy() override;
    using QuestProgressList::CanClear;
    using QuestProgressList::ClaimQuest;
    using QuestProgressList::InitRewardedQuests;
    using QuestProgressList::IsCleared;

    void SetQuestStartTime(std::string text, bool isTrigger);
    void SetBonusRewarded(int32_t value, bool isTrigger);

    // Whether a reset is due at that server time: no start time yet, or the start lies on an
    // earlier KST date. A server time that does not read is never due.
    bool IsResetDue(const std::string& serverTimeStr) const;
    // When due: new start time, new targets, bonus milestones from the start, save and upload; true.
    // In every case the mission window's head shows the time to the next KST midnight when it
    // shows the daily list.
    bool CheckAndInitQuestsInner(const std::string& serverTimeStr) override;
    // Whether the monthly routines are due at sign-in: no start time yet, or the start lies in an
    // earlier KST (year, month) than the login time.
    bool IsNewMonthSinceQuestStart(const std::string& loginTimeStr) const;

    bool IsAdQuest(int32_t questIdx) const override;
    // Ad rows join the reward-all only once ads were removed.
    bool IsClaimableWithoutAd(int32_t questIdx) const override;

    // The row a data event redraws; -1 for none.
    static int32_t RowOfDataEvent(const DataEvent& dataEvent);
    // The row a level change of a collectible kind redraws.
    static int32_t RowOfPropertyLevel(PropertyType propertyType);

    void OnWFEvent(const DataEvent& dataEvent) override;
    void OnWFEvent(const PropertyDataEvent& propertyDataEvent) override;
    void OnWFEvent(const GeneralEvent& generalEvent) override;

protected:
    PeriodQuestListIndex& MakeRow(Engine::Transform& parent, int32_t position) override;
};

}  // namespace Kelvaran::Core
