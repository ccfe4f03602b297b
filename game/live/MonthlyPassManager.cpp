#include "game/live/MonthlyPassManager.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestListIndex.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {


void MonthlyPassManager::OnCreate() { WFSingleton<MonthlyPassManager>::OnCreate(); }

void MonthlyPassManager::SetPassQuestStatus(std::vector<mpz_class> list, bool isTrigger) {
    passQuestStatusList = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassQuestList);
}

void MonthlyPassManager::SetPremiumRewarded(int32_t value, bool isTrigger) {
    premiumRewarded = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassPremiumRewarded);
}

void MonthlyPassManager::SetNormalRewarded(int32_t value, bool isTrigger) {
    normalRewarded = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassNormalRewarded);
}

void MonthlyPassManager::SetBonusRewarded(int32_t value, bool isTrigger) {
    bonusRewarded = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassBonusRewarded);
}

void MonthlyPassManager::SetMonthlyPassIsPurchased(int32_t value, bool isTrigger) {
    premiumPassIsPurchased = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassIsPurchased);
}

void MonthlyPassManager::SetCurrentMonthlyPassIndex(int32_t value, bool isTrigger) {
    currentMonthlyPassIdx = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassCurrentIdx);
}

void MonthlyPassManager::SetPassTickets(int32_t value, bool isTrigger) {
    passTickets = value;
    if (updatePassTicketProgress) updatePassTicketProgress();
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassTickets);
}

void MonthlyPassManager::SetPassStartTime(std::string value, bool isTrigger) {
    passStartTime = std::move(value);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyMonthlyPassStartTime);
}

void MonthlyPassManager::EarnPassTickets(int32_t tickets) {
    if (tickets <= 0) return;
    SetPassTickets(passTickets + tickets, true);
}

void MonthlyPassManager::ActivateWithTickets(int32_t tickets) {
    EarnPassTickets(tickets);
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "PREMIUM_PASS_ACTIVATED"),
                                    ToastType::INFO);
    SetMonthlyPassIsPurchased(1, true);
    if (showRewardsTab) showRewardsTab();
}

void MonthlyPassManager::ActivatePremiumPass() { ActivateWithTickets(kPremiumPassTickets); }

void MonthlyPassManager::ActivatePremiumPassPlus() { ActivateWithTickets(kPremiumPassPlusTickets); }

void MonthlyPassManager::SetIsWeeklyQuest(int32_t idx, bool value) {
    if (idx < 0 || idx >= std::ssize(isWeeklyQuest)) {
        KelvaranTools::LogError(
            fmt::format("SetIsWeeklyQuest: pass quest {} is beyond the {} flags added", idx, isWeeklyQuest.size()));
        return;
    }
    isWeeklyQuest[static_cast<size_t>(idx)] = value;
}

int32_t MonthlyPassManager::GetOpenableBonusChests() const {
    if (passTickets < kFirstBonusChestTickets) return 0;
    const int32_t open = passTickets / kTicketsPerLevel - CORE_CONFIG::MONTHLY_PASS_REWARDS + 1 - bonusRewarded;
    return open > 0 ? open : 0;
}

bool MonthlyPassManager::IsRewardTabBadgeOn() const {
    const int32_t reachable = std::min(CORE_CONFIG::MONTHLY_PASS_REWARDS, GetCurrentPassLevel());
    return GetOpenableBonusChests() > 0 || normalRewarded + 1 < reachable ||
           (premiumPassIsPurchased == 1 && premiumRewarded + 1 < reachable);
}

bool MonthlyPassManager::CanClearPassQuest(const Quest& quest) const {
    if (quest.questID.empty() || quest.questID[0] != 'M') return false;
    if (quest.questID.size() > 1 && quest.questID[1] == 'P' && premiumPassIsPurchased != 1) return false;
    const int32_t idx = QuestListIndex::GetQuestIdx(quest.questID);
    if (idx < 0 || idx >= std::ssize(passQuestStatusList)) return false;
    const mpz_class& status = passQuestStatusList[static_cast<size_t>(idx)];
    return status > 0 && status <= QuestListIndex::GetCurrentQuestProgress(quest.questType);
}

void MonthlyPassManager::CheckNoti() {
    bool quest = false;
    if (KelvaranAssetManager::HasInstance())
        for (const auto& [id, entry] : KelvaranAssetManager::Instance().questDic())
            if (CanClearPassQuest(entry)) {
                quest = true;
                break;
            }
    auto show = [](const Engine::Handle<KelvaranNotification>& badge, bool on) {
        if (KelvaranNotification* noti = badge.Get()) {
            if (on)
                noti->Show(NotificationType::Normal);
            else
                noti->Hide();
        }
    };
    show(questTabNotiObj, quest);
    show(rewardTabNotiObj, IsRewardTabBadgeOn());
    if (MissionPopup* popup = missionPopup.Get()) {
        popup->UpdateTabNotification(MissionCategory::MonthlyPass);
        popup->UpdateNotification();
    }
}

void MonthlyPassManager::LinkMissionPopup(MissionPopup& popup) {
    missionPopup = &popup;
    rewardTabNotiObj = popup.monthlyPassRewardTabNotiObj;
    questTabNotiObj = popup.monthlyPassQuestTabNotiObj;
}

int32_t MonthlyPassManager::GetMonthlyPassHeroIdx(int32_t passIdx) {
    if (passIdx < 0 || passIdx >= std::ssize(CORE_CONFIG::MONTHLY_PASS_HERO_IDX)) return 0;
    return CORE_CONFIG::MONTHLY_PASS_HERO_IDX[static_cast<size_t>(passIdx)];
}

int32_t MonthlyPassManager::GetNextPassIdx() const {
    const auto& heroes = CORE_CONFIG::MONTHLY_PASS_HERO_IDX;
    const auto n = static_cast<int32_t>(heroes.size());
    if (n <= 0) return -1;
    int32_t idx = currentMonthlyPassIdx;
    for (int32_t step = 0; step < n; ++step) {
        idx = ((idx + 1) % n + n) % n;
        if (!isHeroOwned || !isHeroOwned(heroes[static_cast<size_t>(idx)])) return idx;
    }
    return -1;
}

bool MonthlyPassManager::CheckAndInitPassCycleInner(const std::string& serverTimeStr) {
    auto now = StoredTime::ReadKst(serverTimeStr);
    if (!now) {
        KelvaranTools::LogError(fmt::format("Monthly pass: server time \"{}\" does not read", serverTimeStr));
        return false;
    }
    if (auto start = StoredTime::ReadKst(passStartTime)) {
        const auto startDay = std::chrono::floor<std::chrono::days>(*start);
        if (*now < startDay + std::chrono::days{CORE_CONFIG::MONTHLY_PASS_DAYS}) return false;
    }
    SetMonthlyPassIsPurchased(0, true);
    SetCurrentMonthlyPassIndex(GetNextPassIdx(), true);
    SetPassTickets(0, true);
    SetPassStartTime(serverTimeStr, true);
    SetNormalRewarded(-1, true);
    SetPremiumRewarded(-1, true);
    SetBonusRewarded(0, true);
    ForceInitRewardedPassQuests();
    if (saveAndUpload) saveAndUpload();
    return true;
}

void MonthlyPassManager::ForceInitRewardedPassQuests() {
    if (getNewTargetNum) {
        for (size_t i = 0; i < passQuestStatusList.size(); ++i) {
            passQuestStatusList[i] = getNewTargetNum(static_cast<int32_t>(i));
        }
    } else {
        KelvaranTools::LogError("ForceInitRewardedPassQuests: no target source; the pass quests keep their status");
    }
    DataEvent::Trigger(DataEventType::ModifyMonthlyPassQuestList);
}

}  // namespace Kelvaran::Core
