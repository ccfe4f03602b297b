/*
 * Runs an event board whose days are claimed in order, with the last claimed day and its time as
 * state. Subclasses supply the rewards, the data event, the reward source and the countdown
 * target, and may add a window end. DisplayPopup, SetUI and RefreshAndUpdateNoti form one chain,
 * which a claim runs again at its end so that the board and the hub badge follow the new state.
 */
#include "game/live/DayByDayEventPopup.h"

#include <utility>

#include "engine/ui/UIFactory.h"
#include "game/holdings/RewardManager.h"
#include "game/live/LiveServices.h"
#include "game/tools/DataEvent.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

void DayByDayEventPopup::BuildBoard(Engine::Vector2 panelSize, std::string titleKey, int32_t columns) {
    using Engine::UIFactory;
    Engine::Transform& panel = BuildFrame(panelSize);
    labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.94f}, {700, 80}), "", 46), std::move(titleKey));
    PopupCloseButton::Build(panel, {0.93f, 0.94f}, {80, 80}, {}, [this] { ClosePopup(); });
    // dayCount asks Rewards, which is pure virtual here, so BuildBoard must run on a fully
    // constructed object and not from this class's constructor.
    board = DayRewardBoard::Build(panel, labels, dayCount(), columns, [this] { OnClickGetButton(); });
    Initialization();
}

void DayByDayEventPopup::Initialization() {
    if (isInitialized) return;
    isInitialized = true;
    board.SetRewards(Rewards());
}

void DayByDayEventPopup::SetRewardedStatus(int32_t idx, std::string lastTime, bool isTrigger) {
    rewardedIndex = idx;
    rewardedLastTime = std::move(lastTime);
    if (isTrigger) DataEvent::Trigger(RewardedEventType());
}

bool DayByDayEventPopup::CheckRewardable(const std::string& serverTimeStr) const {
    // With seven rewards the last index is 6, so a rewardedIndex of 6 means that no day is left.
    // Passing this test also keeps rewardedIndex + 1 below the reward count for the claim.
    if (rewardedIndex >= dayCount() - 1) return false;
    auto now = StoredTime::ReadKst(serverTimeStr);
    if (!now) return false;
    // The end itself lies outside the window, so a claim at exactly that moment is refused;
    // without an end this test is skipped.
    if (auto end = GetEventWindowEnd(); end && !(*now < *end)) return false;
    return StoredTime::IsLaterKstDate(rewardedLastTime, serverTimeStr);
}

void DayByDayEventPopup::RefreshAndUpdateNoti(const std::string& serverTimeStr) {
    if (onNotificationChanged) onNotificationChanged(CheckRewardable(serverTimeStr));
}

void DayByDayEventPopup::OnClickOpenPopup() {
    UIManager::Instance().IsLoading(true, 0.75f);
    Engine::Handle<DayByDayEventPopup> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        DayByDayEventPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        if (!success) popup->ClosePopupWithNoSound();
        if (!success || !StoredTime::ReadKst(serverTime)) {
            Live::ShowNetworkCheck();
            return;
        }
        popup->DisplayPopup(serverTime, true, true);
    });
}

void DayByDayEventPopup::DisplayPopup(const std::string& serverTimeStr, bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    Initialization();
    SetUI(serverTimeStr);
}

void DayByDayEventPopup::SetUI(const std::string& serverTimeStr) {
    const bool claimable = CheckRewardable(serverTimeStr);
    // With rewardedIndex 2, rows 0 to 2 are marked and row 3 gets the focus if it can be claimed;
    // at -1 no row is marked and row 0 is next.
    board.Show(
        claimable, [&](int32_t day) { return claimable && day == rewardedIndex + 1; },
        [&](int32_t day) { return day <= rewardedIndex; });
    if (auto now = StoredTime::ReadKst(Live::LastServerTime())) board.SetRemainingTime(RemainingTimeTarget(*now) - *now);
    RefreshAndUpdateNoti(Live::LastServerTime());
}

void DayByDayEventPopup::OnClickGetButton() {
    if (rewardedIndex >= dayCount() - 1) return;
    UIManager::Instance().IsLoading(true, 0.0f);
    Engine::Handle<DayByDayEventPopup> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        DayByDayEventPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.0f);
        if (!success || !StoredTime::ReadKst(serverTime)) {
            Live::ShowNetworkCheck();
            return;
        }
        if (!popup->CheckRewardable(serverTime)) {
            // Draws the board again for the fetched time, without sound or animation, so that it
            // shows why there is nothing to claim.
            popup->DisplayPopup(serverTime, false, false);
            return;
        }
        const int32_t day = popup->rewardedIndex + 1;
        // The state moves on before the payment; the answer to a second tap then sees today's date
        // as the last claim and takes the redraw path above.
        popup->SetRewardedStatus(day, serverTime, true);
        const Reward reward = popup->Rewards()[static_cast<size_t>(day)];
        RewardManager::Instance().GetReward(std::vector<Reward>{reward}, popup->RewardSource(), true);
        RewardManager::Instance().ShowRewardsPopup({reward}, true);
        popup->DisplayPopup(serverTime, false, false);
    });
}

}  // namespace Kelvaran::Core
