#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/holdings/ChangeSourceType.h"
#include "game/holdings/Reward.h"
#include "game/quests/QuestCategory.h"
#include "game/quests/QuestProgressList.h"
#include "game/quests/QuestTabRows.h"
#include "game/tools/DataEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/PropertyDataEvent.h"
#include "game/tools/WFEventListener.h"

namespace Kelvaran::Core {

class MissionPopup;

// What the daily and weekly quests share: a target per quest that a reset renews once claimed, the
// rows and badge of their list in the mission window, single claims, reward-all and the bonus
// milestones counted in claimed quests.
class PeriodQuestList : public QuestProgressList,
                        public Wrenfold::Tools::WFEventListener<DataEvent>,
                        public Wrenfold::Tools::WFEventListener<PropertyDataEvent>,
                        public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    int32_t bonusRewarded = -1;
    QuestTabRows tab;
    Engine::Handle<MissionPopup> missionPopup;
    // Rows claimed by watching a rewarded ad (by quest index), and the ad itself
    // (AdManager.PlayRewardedAd: true when earned).
    std::vector<int32_t> bonusRowIndices;
    std::function<void(std::function<void(bool)>)> playRewardedAd;

    // The quest of an index from the quest table; nothing when the table lacks it.
    const Quest* GetQuest(int32_t questIdx) const;
    // Claimable now: a target above 0 reached by the quest's measure.
    bool CanClearQuest(int32_t questIdx) const;
    // The claimed quests of the period, which the milestones count.
    using QuestProgressList::GetClearedQuestCnt;

    void UpdateQuestUI();
    // The badge: Normal for a milestone reached and not taken or a claimable quest, Ad when only
    // ad rows are claimable; then the mission window's badges.
    void CheckAndShowNoti(bool isReorder);
    void UpdateRewardAllObjs();
    // The row's button: re-tested here, so a stale or repeated tap pays nothing; an ad row pays
    // after an earned ad.
    void OnClickRewardButton(int32_t questIdx);
    // Every claimable quest but the ad rows (unless ads are removed), summed per reward kind, then
    // the milestones reached; answers what was granted.
    std::vector<Reward> OnClickRewardAllButton();
    bool IsBonusRow(int32_t questIdx) const;
    virtual bool CheckAndInitQuestsInner(const std::string& serverTimeStr) = 0;

    // While the game auto-saves: a change of a measure redraws the rows and the badge; the
    // period's day-change event runs the reset test with its server time first.
    void OnWFEvent(const DataEvent& dataEvent) override;
    void OnWFEvent(const PropertyDataEvent& propertyDataEvent) override;
    void OnWFEvent(const GeneralEvent& generalEvent) override;

protected:
    PeriodQuestList(DataEventType listEvent, std::function<int32_t()> questCount, std::string prefix,
                    ChangeSourceType source, int32_t milestoneStep, GeneralEventType periodInitEvent);
    void StartListening();
    void StopListening();
    // Binds the rows once, runs the reset test, redraws.
    void DisplayPeriodTab();

private:
    void GetRewardInnerProcess(int32_t questIdx);
    void AfterClaim();
    std::string _prefix;
    ChangeSourceType _source;
    int32_t _milestoneStep;
    GeneralEventType _periodInitEvent;
    std::function<int32_t()> _count;
};

}  // namespace Kelvaran::Core
