/*
 * Keeps one big-integer value per quest index and raises the family's list event after changes.
 * CanClear and IsCleared read a value's sign, ClaimQuest turns a reached target into -1, and
 * InitRewardedQuests later swaps that mark for a new target. A value of 0 is neither claimable nor
 * claimed.
 */
#include "game/quests/QuestProgressList.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

// The count is asked through the parameter before it is moved into _questCount, because
// questProgressList is declared first and so initialised first.
QuestProgressList::QuestProgressList(DataEventType listEvent, int32_t fillValue, std::function<int32_t()> questCount)
    : questProgressList(static_cast<size_t>(std::max(0, questCount())), mpz_class(fillValue)),
      _listEvent(listEvent),
      _fillValue(fillValue),
      _questCount(std::move(questCount)) {}

void QuestProgressList::SetQuestList(const std::vector<mpz_class>& list, bool isTrigger) {
    // Asked again on each call, so the list can change size here. A negative count becomes 0, as
    // the cast would otherwise turn it into a huge size.
    const auto count = static_cast<size_t>(std::max(0, _questCount()));
    std::vector<mpz_class> fresh(count, mpz_class(_fillValue));
    std::copy_n(list.begin(), std::min(count, list.size()), fresh.begin());
    questProgressList = std::move(fresh);
    if (isTrigger) DataEvent::Trigger(_listEvent);
}

void QuestProgressList::UpdateQuestProgress(int32_t questIdx, mpz_class value, bool isTrigger) {
    if (questIdx < 0 || questIdx >= std::ssize(questProgressList)) {
        KelvaranTools::LogError(fmt::format("UpdateQuestProgress: no quest {}", questIdx));
        return;
    }
    questProgressList[static_cast<size_t>(questIdx)] = std::move(value);
    if (isTrigger) DataEvent::Trigger(_listEvent);
}

int32_t QuestProgressList::GetClearedQuestCnt() const {
    return static_cast<int32_t>(std::count_if(questProgressList.begin(), questProgressList.end(),
                                              [](const mpz_class& value) { return value < 0; }));
}

bool QuestProgressList::CanClear(int32_t questIdx, const mpz_class& measure) const {
    if (questIdx < 0 || questIdx >= std::ssize(questProgressList)) return false;
    const mpz_class& target = questProgressList[static_cast<size_t>(questIdx)];
    return target > 0 && target <= measure;
}

bool QuestProgressList::IsCleared(int32_t questIdx) const {
    return questIdx >= 0 && questIdx < std::ssize(questProgressList) && questProgressList[static_cast<size_t>(questIdx)] < 0;
}

// With target 120 and measure 125 the first call stores -1 and returns true; a second finds -1,
// which fails CanClear's target > 0.
bool QuestProgressList::ClaimQuest(int32_t questIdx, const mpz_class& measure) {
    if (!CanClear(questIdx, measure)) return false;
    UpdateQuestProgress(questIdx, -1, true);
    return true;
}

void QuestProgressList::InitRewardedQuests() {
    for (size_t i = 0; i < questProgressList.size(); ++i) {
        if (questProgressList[i] >= 0) continue;
        if (!getNewTargetNum) {
            KelvaranTools::LogError("InitRewardedQuests: no target source; claimed quests keep their mark");
            break;
        }
        // Written directly, not through UpdateQuestProgress, so the loop raises no event per
        // quest. A negative result leaves the quest claimed.
        questProgressList[i] = getNewTargetNum(static_cast<int32_t>(i));
    }
    DataEvent::Trigger(_listEvent);
}

}  // namespace Kelvaran::Core
