/*
 * Runs one period's quest list inside the mission window, building its rows, deciding which quests
 * can be claimed and paying them. The rules passed to the constructor pick the inner tab, quest
 * ids, row minimum and milestone step, so the same code serves more than one period. Claims change
 * the progress first, then redraw rows, badges and the reward-all button, and hand the rewards to
 * QuestClaimGrant last. Rows and badge are fetched lazily from MissionPopup, so the methods
 * tolerate its absence. The popup's bonus area is touched only while this board's inner tab is the
 * focused one.
 */
#include "game/quests/PeriodQuestBoard.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/PeriodQuestListIndex.h"
#include "game/quests/QuestClaimGrant.h"
#include "game/quests/QuestLinks.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

PeriodQuestBoard::PeriodQuestBoard(PeriodQuestRules rules, DataEventType listEvent, std::function<int32_t()> questCount)
    : QuestProgressList(listEvent, -1, std::move(questCount)), _rules(rules) {
    const std::string prefix(rules.idPrefix);
    // Captures its own copy of the prefix, so the callback depends on neither the board nor the
    // rules object.
    getNewTargetNum = [prefix](int32_t questIdx) {
        return QuestListIndex::GetNewTargetNumOf(QuestListIndex::GetQuestId(prefix, questIdx));
    };
}

void PeriodQuestBoard::BuildRows(Engine::Transform& parent, int32_t rowCount) {
    using Engine::UIFactory;
    Engine::GameObject& wrapper = QuestListIndex::MakeList(parent, fmt::format("{}List", _rules.missionType));
    questListIndicesWrapperObj = &wrapper;
    _questListIndices.clear();
    // New rows are blank, so clearing the flag makes the next Initialization bind them to quests
    // again.
    _isInitialized = false;
    // With 3 quests and a minimum of 5, five rows are made, and Initialization hides the last two.
    const int32_t rows = std::max(rowCount, _rules.minimumRows);
    for (int32_t i = 0; i < rows; ++i) {
        PeriodQuestListIndex& row = MakeRow(wrapper.transform(), i);
        row.board = this;
        _questListIndices.emplace_back(&row);
    }
    rewardAllButton = &UIFactory::MakeButton(parent, "RewardAllButton", {0.8f, 0.02f}, {260, 100}, {},
                                             KelvaranTools::GetLocalizedString("General", "GET_REWARD"),
                                             [this] { OnClickRewardAllButton(); });
}

void PeriodQuestBoard::EnsureRows() {
    // A live wrapper means the rows still exist. Once it is gone the handle reads null and the
    // list is rebuilt under the current popup.
    if (questListIndicesWrapperObj.Get()) return;
    MissionPopup* popup = QuestLinks::FindMissionPopup();
    const auto tab = static_cast<size_t>(_rules.category);
    Engine::GameObject* list = popup ? popup->questInnerTabContentObjs[tab].Get() : nullptr;
    if (!list) return;
    BuildRows(list->transform(), static_cast<int32_t>(questProgressList.size()));
    // Worded again with the screen's fixed texts when the language changes.
    if (Engine::Button* button = rewardAllButton.Get()) popup->labels.AddButtonLabel(*button, "GET_REWARD");
}

void PeriodQuestBoard::Initialization() {
    EnsureRows();
    // With no popup the row list can still be empty. The flag then stays false, so a later call
    // tries again.
    if (_isInitialized || _questListIndices.empty()) return;
    _isInitialized = true;
    for (size_t i = 0; i < _questListIndices.size(); ++i) {
        PeriodQuestListIndex* row = _questListIndices[i].Get();
        if (!row) continue;
        // The size check keeps spare rows away from FindQuest, which would log an error for each
        // id missing from the table.
        const Quest* quest = i < questProgressList.size() ? FindQuest(static_cast<int32_t>(i)) : nullptr;
        row->gameObject().SetActive(quest != nullptr);
        if (!quest) continue;
        row->SetIndex(*quest);
        row->UpdateNumbersAndRewardingStatus();
    }
}

// Returns null, after logging, both when the table lacks the id and when the asset manager has no
// instance. Callers must check the result.
const Quest* PeriodQuestBoard::FindQuest(int32_t questIdx) const {
    const std::string id = QuestListIndex::GetQuestId(_rules.idPrefix, questIdx);
    const Quest* quest = KelvaranAssetManager::HasInstance() ? KelvaranAssetManager::Instance().FindQuest(id) : nullptr;
    if (!quest) KelvaranTools::LogError(fmt::format("Quests: the quest table has no {}", id));
    return quest;
}

// Progress is read by quest type, so two quests of the same type see the same measure. A missing
// quest counts as zero.
mpz_class PeriodQuestBoard::GetMeasure(int32_t questIdx) const {
    const Quest* quest = FindQuest(questIdx);
    return quest ? QuestListIndex::GetCurrentQuestProgress(quest->questType) : mpz_class(0);
}

bool PeriodQuestBoard::CanClearQuest(int32_t questIdx) const {
    if (questIdx < 0 || questIdx >= std::ssize(questProgressList)) return false;
    // An entry of zero or less is not claimable however high the measure is. The -1 that claims
    // pass to UpdateQuestProgress falls in this range.
    if (questProgressList[static_cast<size_t>(questIdx)] <= 0) return false;
    return CanClear(questIdx, GetMeasure(questIdx));
}

bool PeriodQuestBoard::IsAdQuest(int32_t) const { return false; }

bool PeriodQuestBoard::IsClaimableWithoutAd(int32_t questIdx) const { return !IsAdQuest(questIdx); }

int32_t PeriodQuestBoard::GetReachedMilestone() const {
    // Integer division drops the remainder: with 2 clears per milestone, 5 cleared quests give 2.
    // The cap keeps the result at or below the last milestone index.
    return std::min(GetClearedQuestCnt() / _rules.clearedPerMilestone, kBonusMilestones - 1);
}

MissionPopup* PeriodQuestBoard::ShownMissionPopup() const {
    MissionPopup* popup = QuestLinks::FindMissionPopup();
    if (!popup || popup->currentFocusedQuestInnerTabType != static_cast<int32_t>(_rules.category)) return nullptr;
    return popup;
}

void PeriodQuestBoard::CheckAndShowNoti(bool isReorder) {
    MissionPopup* popup = QuestLinks::FindMissionPopup();
    if (!notiObj.Get() && popup) notiObj = popup->questInnerTabNotiObjs[static_cast<size_t>(_rules.category)];
    bool normal = bonusRewarded < GetReachedMilestone();
    bool ad = false;
    // Stops at the first claim that needs no ad. An ad quest does not end the scan, since a later
    // normal one outranks it.
    for (int32_t i = 0; i < std::ssize(questProgressList) && !normal; ++i) {
        if (!CanClearQuest(i)) continue;
        if (IsAdQuest(i))
            ad = true;
        else
            normal = true;
    }
    if (KelvaranNotification* badge = notiObj.Get()) {
        if (normal)
            badge->Show(NotificationType::Normal);
        else if (ad)
            badge->Show(NotificationType::Ad);
        else
            badge->Hide();
    }
    if (popup) {
        popup->UpdateTabNotification(MissionCategory::Quest);
        popup->UpdateNotification();
    }
    if (isReorder) ReOrderQuestIndices();
}

void PeriodQuestBoard::DisplayTab(const std::string& serverTimeStr) {
    Initialization();
    // Rows have to exist by now, and the redraw follows so that it shows the progress this check
    // leaves behind.
    CheckAndInitQuestsInner(serverTimeStr);
    UpdateQuestUI();
    UpdateRewardAllObjs();
    for (const auto& handle : _questListIndices)
        if (PeriodQuestListIndex* row = handle.Get()) row->PlayAppearAnim();
    if (MissionPopup* popup = QuestLinks::FindMissionPopup()) popup->UpdateQuestTabScrollRect(1.0f);
}

void PeriodQuestBoard::UpdateQuestUI() {
    for (size_t i = 0; i < _questListIndices.size(); ++i) UpdateQuestListIndexStatus(static_cast<int32_t>(i));
    ReOrderQuestIndices();
    if (MissionPopup* popup = ShownMissionPopup()) popup->UpdateDailyAndWeeklyQuestBonusRewards();
}

void PeriodQuestBoard::UpdateQuestListIndexStatus(int32_t idx) {
    if (idx < 0 || idx >= std::ssize(_questListIndices)) return;
    PeriodQuestListIndex* row = _questListIndices[static_cast<size_t>(idx)].Get();
    if (row && row->questIdx >= 0) row->UpdateNumbersAndRewardingStatus();
}

void PeriodQuestBoard::ReOrderQuestIndices() {
    std::vector<QuestListIndex*> rows;
    for (const auto& handle : _questListIndices) rows.push_back(handle.Get());
    QuestListIndex::ReOrder(rows);
}

void PeriodQuestBoard::UpdateRewardAllObjs() {
    bool usable = false;
    for (int32_t i = 0; i < std::ssize(questProgressList) && !usable; ++i)
        usable = CanClearQuest(i) && IsClaimableWithoutAd(i);
    if (!usable) {
        // Milestone bonuses count only while this board's tab is focused, because the popup's
        // bonus area is shared between periods.
        const MissionPopup* popup = ShownMissionPopup();
        usable = popup && popup->CanGetBonusRewards();
    }
    if (Engine::Button* button = rewardAllButton.Get()) {
        button->gameObject().SetActive(usable);
        button->interactable = usable;
    }
}

bool PeriodQuestBoard::ClaimQuestAndPay(int32_t questIdx, bool isAdClear) {
    if (!CanClearQuest(questIdx)) return false;
    const Quest* quest = FindQuest(questIdx);
    // Leaving before any progress changes means a quest missing from the table is neither marked
    // nor paid.
    if (!quest) return false;
    const std::vector<Reward> rewards{quest->reward};
    UpdateQuestProgress(questIdx, -1, true);
    UpdateQuestListIndexStatus(questIdx);
    CheckAndShowNoti(true);
    if (MissionPopup* popup = ShownMissionPopup()) popup->UpdateDailyAndWeeklyQuestBonusRewards();
    UpdateRewardAllObjs();
    QuestClaimGrant::GrantAndLog(rewards, _rules.source, _rules.missionType, {std::to_string(questIdx)}, isAdClear);
    return true;
}

void PeriodQuestBoard::OnClickRewardAllButton() {
    std::vector<std::string> ids;
    std::vector<Reward> quests;
    for (int32_t i = 0; i < std::ssize(questProgressList); ++i) {
        if (!CanClearQuest(i) || !IsClaimableWithoutAd(i)) continue;
        const Quest* quest = FindQuest(i);
        if (!quest) continue;
        ids.push_back(std::to_string(i));
        quests.push_back(quest->reward);
        UpdateQuestProgress(i, -1, true);
        UpdateQuestListIndexStatus(i);
    }
    std::vector<Reward> rewards = QuestClaimGrant::MergeByKind(quests);
    CheckAndShowNoti(true);
    if (MissionPopup* popup = ShownMissionPopup()) {
        // Must run before the bonuses are collected: the popup takes the milestones shown as
        // claimable, and the quests just claimed may have reached a new one. One click then pays
        // both.
        popup->UpdateDailyAndWeeklyQuestBonusRewards();
        auto [last, bonus] = popup->RewardAllDailyAndWeeklyBonusRewards();
        if (last >= 0) {
            // Bonuses are appended after the merge, so a bonus of the same kind as a quest reward
            // stays a separate entry. The logged ids cover quests only.
            rewards.insert(rewards.end(), bonus.begin(), bonus.end());
            popup->UpdateDailyAndWeeklyQuestBonusRewards();
            // The rows were already reordered above, so only the badges need another pass after
            // the bonuses are taken.
            CheckAndShowNoti(false);
        }
    }
    UpdateRewardAllObjs();
    if (rewards.empty()) {
        if (UIManager::HasInstance())
            UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "NO_REWARD"), ToastType::ERROR);
        return;
    }
    QuestClaimGrant::GrantAndLog(rewards, _rules.source, _rules.missionType, ids, false);
}

void PeriodQuestBoard::OnQuestDataEvent(bool isBonusRewarded, int32_t row) {
    if (isBonusRewarded) {
        CheckAndShowNoti(false);
        UpdateRewardAllObjs();
        return;
    }
    if (row >= 0) RefreshRow(row);
}

void PeriodQuestBoard::RefreshRow(int32_t row) {
    // A negative row skips the row redraw but still refreshes badges and order.
    if (row >= 0) UpdateQuestListIndexStatus(row);
    CheckAndShowNoti(true);
}

}  // namespace Kelvaran::Core
