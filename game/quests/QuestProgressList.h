#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <gmpxx.h>

#include "game/tools/DataEventType.h"

namespace Kelvaran::Core {

// The per-quest values of one quest family (daily, weekly or repeatable), one per quest index, and
// the operations the three managers share. A value above 0 is the quest's target, -1 (or below 0)
// marks it claimed; repeatable quests hold the last paid multiple.
class QuestProgressList {
public:
    std::vector<mpz_class> questProgressList;

    // The target a claimed quest takes at a reset: its measure now plus its table target. Set by
    // the owner of the quest table and the measures.
    std::function<mpz_class(int32_t questIdx)> getNewTargetNum;

    // A new list of questCount() values: the given ones in order, the family's fill value for each
    // missing one, given values beyond the count dropped; raises the family's list event.
    void SetQuestList(const std::vector<mpz_class>& list, bool isTrigger);
    // One quest's value; an index outside the list is logged and ignored.
    void UpdateQuestProgress(int32_t questIdx, mpz_class value, bool isTrigger);
    // The quests claimed in the current period (value below 0), which the bonus milestones count.
    int32_t GetClearedQuestCnt() const;
protected:
    // The target rule of per-period quests: claimable when the value (the target) is above 0 and
    // at most the measure; claimed when below 0.
    bool CanClear(int32_t questIdx, const mpz_class& measure) const;
    bool IsCleared(int32_t questIdx) const;
    // Marks a claimable quest claimed (-1) with the list event; false, and nothing changed, when
    // it is not claimable now (already claimed, not reached, or no such quest), so a stale button
    // cannot pay twice.
    bool ClaimQuest(int32_t questIdx, const mpz_class& measure);

    // Every claimed quest (value below 0) takes a new target, then one list event. The families
    // that reset make it public.
    void InitRewardedQuests();

    QuestProgressList(DataEventType listEvent, int32_t fillValue, std::function<int32_t()> questCount);

private:
    DataEventType _listEvent;
    int32_t _fillValue;
    std::function<int32_t()> _questCount;
};

}  // namespace Kelvaran::Core
