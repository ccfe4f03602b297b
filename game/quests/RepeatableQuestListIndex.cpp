/*
 * Draws one repeatable quest from its manager's paid count and the current measure, and passes
 * clicks on to the manager. The row stores no progress of its own, so it must be redrawn after
 * either number changes. SetIndex has to come first, since an unbound row is not drawn.
 */
#include "game/quests/RepeatableQuestListIndex.h"

#include <algorithm>

#include "game/holdings/RewardIcon.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

bool RepeatableQuestListIndex::CanClear() const { return manager && manager->CanClearQuest(questIdx); }

void RepeatableQuestListIndex::SetIndex(const Quest& bound) { BindQuest(bound); }

void RepeatableQuestListIndex::OnClickRewardButton() {
    if (manager) manager->OnClickRewardButton();
}

bool RepeatableQuestListIndex::IsUpdateNumbersAndRewardingStatus() {
    if (!manager || questIdx < 0) return false;
    DrawComment();
    const mpz_class measure = GetCurrentQuestProgress(quest.questType);
    const mpz_class count = manager->GetCount(questIdx);
    const mpz_class& target = quest.targetNum;
    float xScale = 0.0f;
    if (target > 0) {
        // With target 100, count 2 and measure 250 this is 50, a half-filled bar, and the text
        // below reads 250/300. The clamp turns a measure below the paid multiples into an empty
        // bar.
        const mpz_class progress = std::min(mpz_class(measure - count * target), target);
        xScale = std::clamp(static_cast<float>(progress.get_d()) / static_cast<float>(target.get_d()), 0.0f, 1.0f);
    }
    // The measure may have passed several targets since the last claim ("350/10" pays 35 times):
    // the reward shows what claiming now pays for this quest, one target's reward otherwise.
    const mpz_class payable = RepeatableQuestRule::PayableCount(target, quest.maxNum, count, measure);
    if (RewardIcon* icon = rewardIcon.Get()) {
        // A copy is multiplied, so quest.reward stays the reward of one target and repeated
        // redraws do not compound it.
        Reward shown = quest.reward;
        if (payable > 1) shown.rewardCount *= payable;
        icon->SetRewardIcon(shown);
    }
    Engine::GameObject* mark = clearedObj.Get();
    if (RepeatableQuestRule::IsAtEnd(target, quest.maxNum, count)) {
        if (mark) mark->SetActive(true);
        SetSliderAndRewardButtonsStatus(RewardButtonStatus::AlreadyRewarded, 1.0f);
        return false;
    }
    if (mark) mark->SetActive(false);
    const mpz_class next = RepeatableQuestRule::NextTarget(target, count);
    SetText(questProgressText, NumberFormat::Grouped(measure) + "/" + NumberFormat::Grouped(next));
    if (RepeatableQuestRule::IsClaimable(target, quest.maxNum, count, measure)) {
        // Read before the status call below changes the button, so true is returned only on the
        // change to claimable.
        const bool wasUsable = IsRewardButtonUsable();
        SetSliderAndRewardButtonsStatus(RewardButtonStatus::GetReward, xScale);
        return !wasUsable;
    }
    SetSliderAndRewardButtonsStatus(RewardButtonStatus::NeedClear, xScale);
    return false;
}

}  // namespace Kelvaran::Core
