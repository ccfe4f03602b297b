/*
 * Renews and pays quests that run per period: each quest index has one stored target, and a quest
 * can be claimed once its running measure reaches it. A claim marks the target first, then redraws
 * rows, badge and reward-all button, and hands the rewards to the reward manager last. Rows are
 * drawn from the stored targets, while the badge and the button test the data again through
 * CanClearQuest. Events repeat the redraw while the game auto-saves.
 */
#include "game/quests/PeriodQuestList.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/data/KelvaranAssetManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/tools/EventRegister.h"
#include "game/holdings/RewardManager.h"
#include "game/quests/MissionPopup.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

// The base gets a copy of the count function before _count takes it by move; bases are constructed
// before members, so the base never receives an emptied function.
PeriodQuestList::PeriodQuestList(DataEventType listEvent, std::function<int32_t()> questCount, std::string prefix,
                                 ChangeSourceType source, int32_t milestoneStep, GeneralEventType periodInitEvent)
    : QuestProgressList(listEvent, -1, questCount),
      _prefix(std::move(prefix)),
      _source(source),
      _milestoneStep(milestoneStep),
      _periodInitEvent(periodInitEvent),
      _count(std::move(questCount)) {
    // A claimed quest's next target comes from the quest table and the quest's measure.
    getNewTargetNum = [this](int32_t questIdx) {
        // The new target starts from the measure as it stands now: a measure of 40 and a table
        // target of 10 give 50. A quest the table lacks gets 0, which is not claimable.
        const Quest* quest = GetQuest(questIdx);
        return quest ? QuestListIndex::GetNewTargetNum(*quest) : mpz_class(0);
    };
}

const Quest* PeriodQuestList::GetQuest(int32_t questIdx) const {
    if (!KelvaranAssetManager::HasInstance()) return nullptr;
    // The index is padded to three digits to match the table's keys: prefix "QSD_" and index 7
    // look up "QSD_007".
    return KelvaranAssetManager::Instance().FindQuest(fmt::format("{}{:03d}", _prefix, questIdx));
}

bool PeriodQuestList::CanClearQuest(int32_t questIdx) const {
    const Quest* quest = GetQuest(questIdx);
    return quest && CanClear(questIdx, QuestListIndex::GetCurrentQuestProgress(quest->questType));
}

bool PeriodQuestList::IsBonusRow(int32_t questIdx) const {
    return std::find(bonusRowIndices.begin(), bonusRowIndices.end(), questIdx) != bonusRowIndices.end();
}

void PeriodQuestList::DisplayPeriodTab() {
    // The callback reads questIdx when the button is tapped, so it follows whatever quest the row
    // is bound to then.
    tab.Initialization(_prefix, _count(), [this](QuestListIndex& row) { OnClickRewardButton(row.questIdx); });
    for (const auto& handle : tab._questListIndices)
        if (QuestListIndex* row = handle.Get()) row->isBonus = IsBonusRow(row->questIdx);
    UpdateQuestUI();
    UpdateRewardAllObjs();
}

void PeriodQuestList::UpdateQuestUI() {
    for (const auto& handle : tab._questListIndices) {
        QuestListIndex* row = handle.Get();
        // A row without a valid index or without a stored target keeps its last drawing instead of
        // reading outside the list.
        if (!row || row->questIdx < 0 || row->questIdx >= std::ssize(questProgressList)) continue;
        row->ShowTargetRule(questProgressList[static_cast<size_t>(row->questIdx)],
                            QuestListIndex::GetCurrentQuestProgress(row->quest.questType));
    }
    // The order depends on the button and mark states just drawn, so it has to follow the loop.
    tab.ReOrderQuestIndices();
    if (MissionPopup* popup = missionPopup.Get()) popup->UpdateDailyAndWeeklyQuestBonusRewards();
}

void PeriodQuestList::CheckAndShowNoti(bool isReorder) {
    bool normal = false;
    bool ad = false;
    // Goes through the data and not the rows, so the result does not depend on the rows having
    // been built.
    for (int32_t i = 0; i < std::ssize(questProgressList); ++i) {
        if (!CanClearQuest(i)) continue;
        (IsBonusRow(i) ? ad : normal) = true;
    }
    // Integer division counts full steps only: with a step of 3, 7 claimed quests give 2. The cap
    // keeps the result at the last milestone index however many quests are claimed.
    const int32_t reached = std::min(GetClearedQuestCnt() / _milestoneStep, MissionPopup::kMilestoneCount - 1);
    normal = normal || bonusRewarded < reached;
    // Normal wins over Ad, so the ad look appears only when ad rows are all there is to take.
    tab.ShowBadge(normal || ad, normal ? NotificationType::Normal : NotificationType::Ad);
    if (MissionPopup* popup = missionPopup.Get()) {
        popup->UpdateTabNotification(MissionCategory::Quest);
        popup->UpdateNotification();
    }
    if (isReorder) tab.ReOrderQuestIndices();
}

void PeriodQuestList::UpdateRewardAllObjs() {
    const bool adRemoved = PurchaseManager::HasInstance() && PurchaseManager::Instance().isAdRemoved == 1;
    bool any = false;
    // Stops at the first quest that the reward-all would really claim; ad rows count only once ads
    // are removed, the same test as in OnClickRewardAllButton.
    for (int32_t i = 0; i < std::ssize(questProgressList) && !any; ++i)
        any = CanClearQuest(i) && (!IsBonusRow(i) || adRemoved);
    const MissionPopup* popup = missionPopup.Get();
    tab.SetRewardAllUsable(any || (popup && popup->CanGetBonusRewards()));
}

void PeriodQuestList::OnClickRewardButton(int32_t questIdx) {
    if (!CanClearQuest(questIdx)) return;
    if (!IsBonusRow(questIdx)) {
        GetRewardInnerProcess(questIdx);
        return;
    }
    if (!playRewardedAd) return;
    // The loading cover goes up before the ad starts and comes down in the callback whether or not
    // the reward was earned; without that second call the screen would stay covered after a failed
    // ad.
    UIManager::Instance().IsLoading(true, 0.75f);
    playRewardedAd([this, questIdx](bool earned) {
        UIManager::Instance().IsLoading(false, 0.75f);
        if (earned) GetRewardInnerProcess(questIdx);
    });
}

void PeriodQuestList::GetRewardInnerProcess(int32_t questIdx) {
    const Quest* quest = GetQuest(questIdx);
    // Tested again: the ad may have taken a while, and a claimed quest never pays twice.
    if (!quest || !ClaimQuest(questIdx, QuestListIndex::GetCurrentQuestProgress(quest->questType))) return;
    // Copied before the redraws, so the payout does not lean on the table's entry while other code
    // runs.
    const Reward reward = quest->reward;
    // The claim is already stored here, so rows, badge and button show it before the rewards
    // window opens.
    AfterClaim();
    RewardManager::Instance().GetReward(std::vector<Reward>{reward}, _source, true);
    RewardManager::Instance().ShowRewardsPopup({reward}, true);
}

void PeriodQuestList::AfterClaim() {
    UpdateQuestUI();
    CheckAndShowNoti(true);
    UpdateRewardAllObjs();
}

std::vector<Reward> PeriodQuestList::OnClickRewardAllButton() {
    const bool adRemoved = PurchaseManager::HasInstance() && PurchaseManager::Instance().isAdRemoved == 1;
    std::vector<Reward> rewards;
    for (int32_t i = 0; i < std::ssize(questProgressList); ++i) {
        // Skipped before ClaimQuest, which would otherwise mark the ad row as claimed without its
        // ad.
        if (IsBonusRow(i) && !adRemoved) continue;
        const Quest* quest = GetQuest(i);
        // ClaimQuest both tests and marks, so a quest that is not claimable adds nothing and a
        // second tap finds nothing left to claim.
        if (!quest || !ClaimQuest(i, QuestListIndex::GetCurrentQuestProgress(quest->questType))) continue;
        // Summed per kind and extra text, so a quest paying something else than diamonds pays that.
        auto same = std::find_if(rewards.begin(), rewards.end(), [&](const Reward& r) {
            return r.rewardType == quest->reward.rewardType && r.extraInfo == quest->reward.extraInfo;
        });
        if (same == rewards.end())
            rewards.push_back(quest->reward);
        else
            same->rewardCount += quest->reward.rewardCount;
    }
    UpdateQuestUI();
    CheckAndShowNoti(true);
    // Asked after the loop because the milestones count claimed quests, and the claims just made
    // may have reached another one.
    if (MissionPopup* popup = missionPopup.Get(); popup && popup->CanGetBonusRewards()) {
        auto [last, bonus] = popup->RewardAllDailyAndWeeklyBonusRewards();
        // Milestone rewards are appended as they come, not summed into the quest rewards, so one
        // kind may appear twice in the list.
        rewards.insert(rewards.end(), bonus.begin(), bonus.end());
        if (last >= 0) popup->UpdateDailyAndWeeklyQuestBonusRewards();
    }
    UpdateRewardAllObjs();
    // Nothing was claimed and no milestone was taken: the player gets a message, and neither the
    // grant nor the rewards window runs.
    if (rewards.empty()) {
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "NO_REWARD"), ToastType::ERROR);
        return rewards;
    }
    RewardManager::Instance().GetReward(rewards, _source, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
    return rewards;
}

namespace {
bool IsAutoSaving() { return SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving; }
}  // namespace

void PeriodQuestList::StartListening() {
    // Each event type has its own registration, so a type added here needs its counterpart in
    // StopListening.
    Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStartListening<PropertyDataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
}

void PeriodQuestList::StopListening() {
    Wrenfold::Tools::EventRegister::WFEventStopListening<DataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStopListening<PropertyDataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStopListening<GeneralEvent>(this);
}

void PeriodQuestList::OnWFEvent(const DataEvent& dataEvent) {
    switch (dataEvent.dataEventType) {
        case DataEventType::ModifyBestStage:
        case DataEventType::ModifyDungeonLevels:
        case DataEventType::ModifyAdWatched:
        case DataEventType::ModifySummonCount:
            // Outside auto-saving the event is dropped, not queued; the rows catch up at the next
            // redraw.
            if (!IsAutoSaving()) return;
            UpdateQuestUI();
            CheckAndShowNoti(true);
            UpdateRewardAllObjs();
            break;
        default: break;
    }
}

void PeriodQuestList::OnWFEvent(const PropertyDataEvent& propertyDataEvent) {
    if (propertyDataEvent.eventType != PropertyDataEventType::ModifyPropertyLevel || !IsAutoSaving()) return;
    UpdateQuestUI();
    CheckAndShowNoti(true);
    UpdateRewardAllObjs();
}

void PeriodQuestList::OnWFEvent(const GeneralEvent& generalEvent) {
    if (generalEvent.generalEventType != _periodInitEvent || !IsAutoSaving()) return;
    // Runs before the redraw so that the rows and the badge show the targets after the reset test;
    // extraInfo carries the server time it works with.
    CheckAndInitQuestsInner(generalEvent.extraInfo);
    UpdateQuestUI();
    CheckAndShowNoti(true);
}

}  // namespace Kelvaran::Core
