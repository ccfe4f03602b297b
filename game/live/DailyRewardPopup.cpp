/*
 * Runs a seven-day login reward whose state is the index of the next day and the server time of
 * the last claim. Opening and claiming both fetch the server time first and go on in the callback.
 * Opening leads through DisplayPopup to SetUI, which derives the focus and the marks from that
 * state; a claim tests the date again, moves the state on, pays and closes the popup.
 */
#include "game/live/DailyRewardPopup.h"

#include <utility>

#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/RewardManager.h"
#include "game/live/LiveServices.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEvent.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

DailyRewardPopup& DailyRewardPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "DailyRewardPopup");
    DailyRewardPopup& popup = host.AddComponent<DailyRewardPopup>();
    // As tall as the title, the two lines of days and the foot line need.
    Engine::Transform& panel = popup.BuildFrame({1000, 800});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.94f}, {700, 80}), "", 46),
                     "DAILY_REWARD_TITLE");
    PopupCloseButton::Build(panel, {0.93f, 0.94f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    popup.board = DayRewardBoard::Build(panel, popup.labels, kDays, 4, [&popup] { popup.OnClickGetButton(); });
    // Needs the board's rows in place: the flag set inside makes later calls return at once, so
    // rewards handed to a board without rows would not be set again.
    popup.Initialization();
    return popup;
}

const std::vector<Reward>& DailyRewardPopup::Rewards() {
    static const std::vector<Reward> rewards = {
        Reward(RewardType::HeroCrystal, 1000), Reward(RewardType::HeroCrystal, 1200), Reward(RewardType::HeroCrystal, 1400),
        Reward(RewardType::HeroCrystal, 1600), Reward(RewardType::HeroCrystal, 1800), Reward(RewardType::HeroCrystal, 2000),
        Reward(RewardType::MemoryOfHero, 5),
    };
    return rewards;
}

void DailyRewardPopup::Initialization() {
    if (isInitialized) return;
    isInitialized = true;
    board.SetRewards(Rewards());
}

void DailyRewardPopup::SetDailyRewardIndex(int32_t idx, std::string lastTime, bool isTrigger) {
    dailyRewardIndex = idx;
    dailyRewardLastTime = std::move(lastTime);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyDailyRewardIndex);
}

bool DailyRewardPopup::CheckCanGetDailyReward(const std::string& serverTimeStr) const {
    return StoredTime::IsLaterKstDate(dailyRewardLastTime, serverTimeStr);
}

bool DailyRewardPopup::NeedRewardedAtLoginTime(const std::string& loginTimeStr) const {
    if (GuideTutorialManager::Instance().currentBasicTutorialIdx < CORE_CONFIG::DAILY_REWARD_OPEN_TUTORIAL) {
        return false;
    }
    // An unreadable login time counts as due here, while the claim itself still needs a readable
    // server time in OnClickGetButton.
    if (!StoredTime::ReadKst(loginTimeStr)) return true;
    return StoredTime::IsLaterKstDate(dailyRewardLastTime, loginTimeStr);
}

void DailyRewardPopup::OnClickOpenPopup() {
    UIManager::Instance().IsLoading(true, 0.75f);
    // The answer can arrive after the popup is gone, so the callback holds a handle and looks the
    // popup up again instead of capturing this.
    Engine::Handle<DailyRewardPopup> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        DailyRewardPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        if (!success || !StoredTime::ReadKst(serverTime)) {
            Live::ShowNetworkCheck();
            return;
        }
        popup->DisplayPopup(serverTime);
    });
}

void DailyRewardPopup::DisplayPopup(const std::string& serverTimeStr) {
    KelvaranPopup::OpenPopup(true, true);
    Initialization();
    SetUI(serverTimeStr);
}

void DailyRewardPopup::SetUI(const std::string& serverTimeStr) {
    const bool claimable = CheckCanGetDailyReward(serverTimeStr);
    // Tells an account without a claim from one that has just finished a cycle, as both have index
    // 0. Without it, a board that cannot be claimed would mark all seven days for an account that
    // has claimed none.
    const bool neverClaimed = dailyRewardLastTime == KstCalendar::kInvalidTime;
    // After a whole cycle the index is 0 again: every day stays marked until the next day opens.
    board.Show(
        claimable, [&](int32_t day) { return claimable && day == dailyRewardIndex; },
        [&](int32_t day) {
            if (neverClaimed) return false;
            // Index 3 marks days 0, 1 and 2, and the focus test above picks day 3 if it can be
            // claimed.
            if (dailyRewardIndex > 0) return day < dailyRewardIndex;
            return !claimable;
        });
    // Counts from the last server time to the next KST midnight; if that time does not read, the
    // countdown text stays as it was.
    if (auto now = StoredTime::ReadKst(Live::LastServerTime()))
        board.SetRemainingTime(KstCalendar::GetNextMidnightDateTime(*now) - *now, "SHOP_RESET_DAILY");
}

void DailyRewardPopup::OnClickGetButton() {
    UIManager::Instance().IsLoading(true, 0.0f);
    Engine::Handle<DailyRewardPopup> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        DailyRewardPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.0f);
        if (!success || !StoredTime::ReadKst(serverTime)) {
            Live::ShowNetworkCheck();
            return;
        }
        if (!popup->CheckCanGetDailyReward(serverTime)) {
            popup->SetUI(serverTime);
            return;
        }
        // Brings a stored index outside the range back to 0 to 6, so that the reward lookup below
        // stays in bounds: 9 gives 2, and -1 gives -1 + 7 = 6, since % keeps the sign in C++.
        const int32_t day = ((popup->dailyRewardIndex % kDays) + kDays) % kDays;
        // Stored before paying, so the answer to a second tap finds a claim on the same date and
        // ends at the test above. Day 6 stores 0, which starts the cycle again.
        popup->SetDailyRewardIndex((day + 1) % kDays, serverTime, true);
        KelvaranPlayerManager::Instance().IncreaseTotalLogin();
        const Reward reward = Rewards()[static_cast<size_t>(day)];
        RewardManager::Instance().GetReward(std::vector<Reward>{reward}, ChangeSourceType::DailyReward, true);
        RewardManager::Instance().ShowRewardsPopup({reward}, true);
        popup->ClosePopupWithNoSound();
    });
}

}  // namespace Kelvaran::Core
