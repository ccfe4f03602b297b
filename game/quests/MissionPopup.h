#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/holdings/RewardButtonStatus.h"
#include "game/holdings/RewardableRewardIcon.h"
#include "game/quests/MissionCategory.h"
#include "game/common/QuestCategory.h"
#include "game/tools/DateTimeText.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class ConfirmPopup;
class NetworkCheckPopup;

// The mission window: the quest tab (daily, weekly, repeatable), the progress-pass tab (one inner
// tab per category) and the monthly-pass tab (rewards, quests). It keeps the tab badges and its own
// entry badge, picks the tab to show from the badges, and pays the daily and weekly bonus
// milestones for claimed quests.
class MissionPopup : public KelvaranPopup {
public:
    static constexpr int32_t kCategoryCount = 3;
    static constexpr int32_t kQuestInnerTabCount = 3;  // 0 daily, 1 weekly, 2 repeatable
    static constexpr int32_t kProgressPassInnerTabCount = 3;
    static constexpr int32_t kMonthlyPassInnerTabCount = 2;  // 0 rewards, 1 quests
    static constexpr int32_t kMilestoneCount = 4;
    // No server fetch on opening for this long after one.
    static constexpr double kPopupServerSyncLockSeconds = 10.0;

    MissionCategory currentFocusedTabType = MissionCategory::Quest;
    int32_t currentFocusedQuestInnerTabType = 0;
    int32_t currentFocusedProgressPassInnerTabType = 0;
    int32_t currentFocusedMonthlyPassInnerTabType = 0;
    bool _isMissionPopupFirstOpen = true;
    std::vector<bool> _isTabFirstOpen = std::vector<bool>(kCategoryCount, true);

    // The entry button's badge and one badge per tab.
    Engine::Handle<KelvaranNotification> notiObj;
    std::array<Engine::Handle<KelvaranNotification>, kCategoryCount> tabNotiObjs;
    // The badges the managers switch: per quest inner tab (the daily, weekly and repeatable quest
    // managers), per progress-pass category (ProgressPassManager's tab badges) and the monthly
    // pass's rewards and quests badges. They sit on the inner tab buttons.
    std::array<Engine::Handle<KelvaranNotification>, kQuestInnerTabCount> questInnerTabNotiObjs;
    std::array<Engine::Handle<KelvaranNotification>, kProgressPassInnerTabCount> progressPassInnerTabNotiObjs;
    Engine::Handle<KelvaranNotification> monthlyPassRewardTabNotiObj;
    Engine::Handle<KelvaranNotification> monthlyPassQuestTabNotiObj;

    std::array<Engine::Handle<Engine::GameObject>, kCategoryCount> tabFocusedObjs;
    std::array<Engine::Handle<Engine::GameObject>, kCategoryCount> tabContentObjs;
    std::array<Engine::Handle<Engine::Button>, kCategoryCount> missionTabButtons;
    std::array<Engine::Handle<Engine::GameObject>, kQuestInnerTabCount> questInnerTabFocusedObjs;
    std::array<Engine::Handle<Engine::GameObject>, kQuestInnerTabCount> questInnerTabContentObjs;
    std::array<Engine::Handle<Engine::Button>, kQuestInnerTabCount> questInnerTabButtons;
    std::array<Engine::Handle<Engine::GameObject>, kProgressPassInnerTabCount> progressPassInnerTabFocusedObjs;
    std::array<Engine::Handle<Engine::Button>, kProgressPassInnerTabCount> progressPassInnerTabButtons;
    std::array<Engine::Handle<Engine::GameObject>, kMonthlyPassInnerTabCount> monthlyPassInnerTabFocusedObjs;
    std::array<Engine::Handle<Engine::GameObject>, kMonthlyPassInnerTabCount> monthlyPassInnerTabContentObjs;
    std::array<Engine::Handle<Engine::Button>, kMonthlyPassInnerTabCount> monthlyInnerTabButtons;

    Engine::Handle<Engine::GameObject> topDailyAndWeeklyObj;
    Engine::Handle<Engine::GameObject> topRepeatableObj;
    Engine::Handle<Engine::Text> dailyAndWeeklyQuestTopTitleText;
    Engine::Handle<Engine::Text> dailyAndWeeklyQuestTopRemainingTimeText;
    Engine::Handle<Engine::Image> dailyAndWeeklyQuestTopSliderFillImage;
    std::array<Engine::Handle<Engine::Text>, kMilestoneCount> dailyAndWeeklyQuestTopRewardMilestoneTexts;
    std::array<Engine::Handle<Engine::Image>, kMilestoneCount> dailyAndWeeklyQuestTopRewardMilestoneImages;
    std::array<Engine::Handle<RewardableRewardIcon>, kMilestoneCount> dailyAndWeeklyQuestTopRewardableRewardIcons;
    // Each milestone's claim button, shown while its reward can be taken.
    std::array<Engine::Handle<Engine::GameObject>, kMilestoneCount> milestoneGetRewardObjs;
    std::array<Engine::Handle<Engine::GameObject>, kMilestoneCount> milestoneClaimedObjs;
    Engine::Handle<RewardIcon> monthlyPassTicketRewardIcon;

    ConfirmPopup* confirmPopup = nullptr;
    NetworkCheckPopup* networkCheckPopup = nullptr;

    // ServerManager.GetServerTimeStrAsync.
    ServerTimeFetch getServerTimeStrAsync;
    // ServerManager.canPopupServerSync, and its lock for a number of seconds (DisablePopupServerSync
    // then InvokeEnablePopupServerSync). Unset: every opening fetches.
    std::function<bool()> canPopupServerSync;
    std::function<void(double seconds)> lockPopupServerSync;
    // ServerManager.myLastServerTime.
    std::function<std::string()> myLastServerTime;
    // Told of every inner tab shown, after the quest lists redrew themselves: the pass lists'
    // owners redraw theirs (ProgressPassManager.DisplayTab(category, -1, true) and
    // MonthlyPassManager.DisplayTab(inner tab)).
    std::function<void(MissionCategory tab, int32_t innerTab)> displayInnerTab;
    // CameraManager.InvokeDisableMainCamera, when the window covers the battlefield.
    std::function<void()> disableMainCamera;

    // One reward-all button per quest list.

    static MissionPopup& Build(Engine::Transform& parent);

    void OnCreate() override;
    // The back key closes the popup through its footer button.
    void OnPopUIStack() override;

    using KelvaranPopup::OpenPopup;
    // The HUD button passes true for playSound and isGeneralOpen (the tab is then picked by badges).
    void OpenPopup(bool playSound, bool playAnim, bool isGeneralOpen);
    void UpdateNotification();
    void UpdateTabNotification(MissionCategory category);
    void UpdateQuestTabScrollRect(float value);
    void OnClickGetDailyAndWeeklyBonusReward();
    bool CanGetBonusRewards() const;
    // Marks every milestone claimable on screen claimed and answers the last index (-1 none) and
    // their rewards; the caller grants them.
    std::pair<int32_t, std::vector<Reward>> RewardAllDailyAndWeeklyBonusRewards();
    void UpdateDailyAndWeeklyQuestBonusRewards();
    void UpdateDailyAndWeeklyQuestTopArea(QuestCategory questCategory, DateTime serverTimeKst, DateTime targetTimeKst);
    void ActivateQuestInnerTab(int32_t category);
    void ActivateProgressPassInnerTab(int32_t category);
    void ActivateMonthlyPassInnerTab(int32_t category);
    void Reset();
    void OnClickTabButton(int32_t category);
    void ActivateTab(int32_t category, bool isInnerTabGeneral);

    // The bonus milestone i is reached with that many cleared quests of the period.
    static bool IsMilestoneReached(QuestCategory period, int32_t clearedCount, int32_t milestone);
    static Reward GetMilestoneReward(QuestCategory period, int32_t milestone);
    // The milestone's claim state shown now.
    RewardButtonStatus GetMilestoneStatus(int32_t milestone) const;

private:
    void OpenAndActivate(bool playSound, bool playAnim, int32_t tab);
    void ShowMilestoneStatus(int32_t milestone, RewardButtonStatus status);
    std::array<RewardButtonStatus, kMilestoneCount> _milestoneStatus{};
};

}  // namespace Kelvaran::Core
