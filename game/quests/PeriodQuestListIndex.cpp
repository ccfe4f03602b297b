/*
 * Lets a list row stand for a quest whose state lives in its board: every test and claim is passed
 * on by questIdx, and the row keeps no claim state of its own. Without a board the row cannot be
 * claimed.
 */
#include "game/quests/PeriodQuestListIndex.h"

#include "game/quests/PeriodQuestBoard.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

bool PeriodQuestListIndex::CanClear() const { return board && board->CanClearQuest(questIdx); }

bool PeriodQuestListIndex::IsCleared() const { return board && board->IsQuestCleared(questIdx); }

void PeriodQuestListIndex::SetIndex(const Quest& bound) { BindQuest(bound); }

void PeriodQuestListIndex::UpdateNumbersAndRewardingStatus() {
    // An unbound or out-of-range index leaves the row as last drawn.
    if (!board || questIdx < 0 || questIdx >= std::ssize(board->questProgressList)) return;
    DrawTargetRule(board->questProgressList[static_cast<size_t>(questIdx)]);
}

void PeriodQuestListIndex::OnClickRewardButton() {
    // A stale or repeated tap pays nothing: the claim needs a reached target not yet claimed.
    if (!CanClear()) return;
    if (UIManager::HasInstance()) UIManager::Instance().IsLoading(false, 0.75f);
    GetRewardInnerProcess();
}

void PeriodQuestListIndex::GetRewardInnerProcess() {
    if (board) board->ClaimQuestAndPay(questIdx, false);
}

}  // namespace Kelvaran::Core
