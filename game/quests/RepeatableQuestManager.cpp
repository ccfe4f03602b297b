#include "game/quests/RepeatableQuestManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/KelvaranAssetManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/tools/EventRegister.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/holdings/RewardManager.h"
#include "game/quests/MissionPopup.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

RepeatableQuestManager::RepeatableQuestManager()
    : QuestProgressList(DataEventType::ModifyRepeatableQuestList, 0,
                        [] { return CORE_CONFIG::QUEST_REPEATABLE_CNT; }) {}

void RepeatableQuestManager::OnCreate() {
    WFSingleton<RepeatableQuestManager>::OnCreate();
    Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this);
}

void RepeatableQuestManager::OnDestroy() { Wrenfold::Tools::EventRegister::WFEventStopListening<DataEvent>(this); }

void RepeatableQuestManager::OnWFEvent(const DataEvent& dataEvent) {
    const DataEventType type = dataEvent.dataEventType;
    if (type != DataEventType::ModifyBestStage && type != DataEventType::ModifyAdWatched &&
        type != DataEventType::ModifyDungeonLevels)
        return;
    if (!SaveAndLoadManager::HasInstance() || !SaveAndLoadManager::Instance().isAutoSaving) return;
    UpdateQuestUI(true);
    CheckAndShowNoti();
}

const Quest* RepeatableQuestManager::GetQuest(int32_t questIdx) const {
    if (!KelvaranAssetManager::HasInstance()) return nullptr;
    return KelvaranAssetManager::Instance().FindQuest(fmt::format("QSR_{:03d}", questIdx));
}

bool RepeatableQuestManager::CanClearQuest(int32_t questIdx) const {
    const Quest* quest = GetQuest(questIdx);
    if (!quest || questIdx < 0 || questIdx >= std::ssize(questProgressList)) return false;
    const mpz_class& paid = questProgressList[static_cast<size_t>(questIdx)];
    const mpz_class next = quest->targetNum * (paid + 1);
    return next > 0 && next <= QuestListIndex::GetCurrentQuestProgress(quest->questType) &&
           !QuestListIndex::IsRepeatableAtEnd(*quest, paid);
}

void RepeatableQuestManager::IncreaseQuest(int32_t questIdx, const mpz_class& num) {
    if (questIdx < 0 || questIdx >= std::ssize(questProgressList)) return;
    UpdateQuestProgress(questIdx, questProgressList[static_cast<size_t>(questIdx)] + num, true);
}

void RepeatableQuestManager::DisplayTab() {
    tab.Initialization("QSR_", CORE_CONFIG::QUEST_REPEATABLE_CNT, [this](QuestListIndex&) { OnClickRewardButton(); });
    UpdateQuestUI(true);
    CheckAndShowNoti();
}

void RepeatableQuestManager::UpdateQuestUI(bool isReorder) {
    for (const auto& handle : tab._questListIndices) {
        QuestListIndex* row = handle.Get();
        if (!row || row->questIdx < 0 || row->questIdx >= std::ssize(questProgressList)) continue;
        row->ShowRepeatable(questProgressList[static_cast<size_t>(row->questIdx)],
                            QuestListIndex::GetCurrentQuestProgress(row->quest.questType));
    }
    if (isReorder) tab.ReOrderQuestIndices();
}

void RepeatableQuestManager::CheckAndShowNoti() {
    bool any = false;
    for (int32_t i = 0; i < std::ssize(questProgressList) && !any; ++i) any = CanClearQuest(i);
    tab.ShowBadge(any, NotificationType::Normal);
    tab.SetRewardAllUsable(any);
    if (MissionPopup* popup = missionPopup.Get()) {
        popup->UpdateTabNotification(MissionCategory::Quest);
        popup->UpdateNotification();
    }
}

std::vector<Reward> RepeatableQuestManager::OnClickRewardAllButton() {
    std::vector<Reward> rewards;
    for (int32_t i = 0; i < std::ssize(questProgressList); ++i) {
        const Quest* quest = GetQuest(i);
        if (!quest) continue;
        const mpz_class times = QuestListIndex::RepeatableClaimableTimes(
            *quest, questProgressList[static_cast<size_t>(i)], QuestListIndex::GetCurrentQuestProgress(quest->questType));
        if (times < 1) continue;
        auto same = std::find_if(rewards.begin(), rewards.end(), [&](const Reward& r) {
            return r.rewardType == quest->reward.rewardType && r.extraInfo == quest->reward.extraInfo;
        });
        if (same == rewards.end())
            rewards.emplace_back(quest->reward.rewardType, quest->reward.rewardCount * times, quest->reward.extraInfo);
        else
            same->rewardCount += quest->reward.rewardCount * times;
        IncreaseQuest(i, times);
    }
    if (rewards.empty()) {
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "NO_REWARD"), ToastType::ERROR);
        return rewards;
    }
    UpdateQuestUI(true);
    CheckAndShowNoti();
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::RepeatableQuest, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
    return rewards;
}

void RepeatableQuestManager::OnClickRewardButton() {
    if (!confirmPopup) {
        OnClickRewardAllButton();
        return;
    }
    confirmPopup->ShowConfirmPopup(KelvaranTools::GetLocalizedString("General", "CONFIRM_REWARD_ALL"),
                                   [this] { OnClickRewardAllButton(); }, {}, false, false, Engine::TextAlignment::Center);
}

}  // namespace Kelvaran::Core
