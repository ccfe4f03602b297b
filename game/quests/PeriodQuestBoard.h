#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/common/ChangeSourceType.h"
#include "game/data/Quest.h"
#include "game/common/QuestCategory.h"
#include "game/quests/QuestProgressList.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class MissionPopup;
class PeriodQuestListIndex;

// What tells the daily and the weekly quests apart.
struct PeriodQuestRules {
    std::string_view idPrefix;     // "QSD_" or "QSW_"
    QuestCategory category;        // also the mission window's quest inner tab
    int32_t clearedPerMilestone;   // 3 daily, 2 weekly
    int32_t minimumRows;           // rows the screen holds at least
    ChangeSourceType source;
    std::string_view missionType;  // telemetry
};

// The quests that complete once per period (daily, weekly): their rows, the badge, single claims and
// the reward-all, over the target rule of QuestProgressList.
class PeriodQuestBoard : public QuestProgressList {
public:
    static constexpr int32_t kBonusMilestones = 4;

    int32_t bonusRewarded = -1;
    // The tab's badge; unset, it is the mission window's badge of this quest tab.
    Engine::Handle<KelvaranNotification> notiObj;
    Engine::Handle<Engine::GameObject> questListIndicesWrapperObj;
    Engine::Handle<Engine::Button> rewardAllButton;

    // The rows under `parent` (at least the rules' minimum): a wrapper with one row per slot, and the
    // reward-all button. Unset when the rows are first needed, they go into the mission window's
    // list of this quest tab.
    void BuildRows(Engine::Transform& parent, int32_t rowCount);
    const std::vector<Engine::Handle<PeriodQuestListIndex>>& questListIndices() const { return _questListIndices; }

    // Binds rows 0 to count - 1 to their quests (drawn), hides the rest; once.
    void Initialization();
    // The quest of an index in the quest table; null (logged) when the table lacks it.
    const Quest* FindQuest(int32_t questIdx) const;
    mpz_class GetMeasure(int32_t questIdx) const;
    // The quest's value is a target above 0 that the measure has reached.
    bool CanClearQuest(int32_t questIdx) const;
    bool IsQuestCleared(int32_t questIdx) const { return IsCleared(questIdx); }
    // Ad rows pay only after a rewarded ad (none among the weekly quests).
    virtual bool IsAdQuest(int32_t questIdx) const;
    // Claimable by the reward-all: not an ad row, or ads removed.
    virtual bool IsClaimableWithoutAd(int32_t questIdx) const;

    virtual bool CheckAndInitQuestsInner(const std::string& serverTimeStr) = 0;
    // The badge from the data (claimable quests, reachable milestones), then the mission window's
    // quest tab and entry badges; with isReorder the rows are reordered.
    void CheckAndShowNoti(bool isReorder);
    void DisplayTab(const std::string& serverTimeStr);
    void UpdateQuestUI();
    void UpdateRewardAllObjs();
    void UpdateQuestListIndexStatus(int32_t idx);
    void ReOrderQuestIndices();
    void OnClickRewardAllButton();
    // One claim of a claimable quest: marked claimed first, then redrawn and paid. False, and
    // nothing paid, when it is not claimable now.
    bool ClaimQuestAndPay(int32_t questIdx, bool isAdClear);
    // The highest milestone the cleared quests reach (capped at the last).
    int32_t GetReachedMilestone() const;

protected:
    PeriodQuestBoard(PeriodQuestRules rules, DataEventType listEvent, std::function<int32_t()> questCount);
    virtual PeriodQuestListIndex& MakeRow(Engine::Transform& parent, int32_t position) = 0;
    // A data event redraws one row (when there is one) and the badge.
    void RefreshRow(int32_t row);
    // A data event while auto-saving: the bonus milestone claimed from the mission window redraws
    // the badge and the reward-all; a measure's change redraws the row it moves (none below 0).
    void OnQuestDataEvent(bool isBonusRewarded, int32_t row);
    // The mission window when it shows this board's tab; null otherwise.
    MissionPopup* ShownMissionPopup() const;

    PeriodQuestRules _rules;

private:
    void EnsureRows();
    std::vector<Engine::Handle<PeriodQuestListIndex>> _questListIndices;
    bool _isInitialized = false;
};

}  // namespace Kelvaran::Core
