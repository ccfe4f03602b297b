/*
 * Turns time away into a reward, shows it and grants it on collect. CheckAndShowOfflinePopup finds
 * two server-time texts and hands them to DoOfflineRewards, which either measures new minutes or
 * takes up the pending ones. ShowReward fills the widgets and the _reward fields that GetRewards
 * later pays from. The pending minutes and stage are set when a new reward is shown and cleared
 * when it is collected, so one absence is paid once.
 */
#include "game/stage/OfflineRewardPopup.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/DateTimeText.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kDarkCubesPerChest = 10;

// Both an empty text and the invalid-time marker mean that no time is known.
bool Known(std::string_view timeStr) { return !timeStr.empty() && timeStr != KstCalendar::kInvalidTime; }

// Whole minutes from since to now; nothing when a text is not a time.
std::optional<int64_t> MinutesBetween(std::string_view now, std::string_view since) {
    const auto nowTime = KstCalendar::TryParseDateStringToKst(now);
    const auto sinceTime = KstCalendar::TryParseDateStringToKst(since);
    if (!nowTime || !sinceTime) {
        KelvaranTools::LogWarning(fmt::format("Offline reward: cannot read the times \"{}\" and \"{}\"", now, since));
        return std::nullopt;
    }
    // The cast cuts off seconds: 9 min 59 s gives 9. The result is negative when now lies before
    // since, and the caller's minimum rejects that too.
    return std::chrono::duration_cast<std::chrono::minutes>(*nowTime - *sinceTime).count();
}

}  // namespace

OfflineRewardPopup& OfflineRewardPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "OfflineRewardPopup");
    OfflineRewardPopup& popup = host.AddComponent<OfflineRewardPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 1000});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.92f}, {800, 90}), "", 48), "OFFLINE_REWARD_TITLE");
    popup.timeText = &UIFactory::AddText(UIFactory::Box(panel, "TimeText", {0.5f, 0.8f}, {800, 60}), "", 34);
    Engine::GameObject& gold = UIFactory::Box(panel, "Gold", {0.5f, 0.62f}, {600, 120});
    UIFactory::AddImage(UIFactory::Box(gold.transform(), "GoldIcon", {0.15f, 0.5f}, {100, 100}), "LOOT_Gold", Engine::Color{1, 1, 1, 1},
                        false);
    popup.goldAmountText = &UIFactory::AddText(UIFactory::Box(gold.transform(), "GoldAmountText", {0.6f, 0.5f}, {400, 100}), "", 52);
    popup.lootsRewardIcon = &RewardIcon::Build(panel, "LootsRewardIcon", {0.35f, 0.4f}, {160, 160});
    popup.eventRewardIcon = &RewardIcon::Build(panel, "EventRewardIcon", {0.65f, 0.4f}, {160, 160});
    // The click handlers hold the popup by reference, so it must live as long as its buttons.
    Engine::Button& collect = UIFactory::MakeButton(panel, "CollectButton", {0.27f, 0.12f}, {340, 130}, {}, "",
                                                    [&popup] { popup.OnClickCollectButton(); });
    popup.labels.AddButtonLabel(collect, "GET_REWARD");
    popup.collectButton = &collect;
    Engine::Button& bonus = UIFactory::MakeButton(panel, "BonusCollectButton", {0.73f, 0.12f}, {340, 130}, {}, "",
                                                  [&popup] { popup.OnClickBonusCollectButton(); });
    popup.labels.AddButtonLabel(bonus, "COLLECT_TWICE");
    UIFactory::AddImage(UIFactory::Box(bonus.transform(), "AdMark", {0.12f, 0.5f}, {56, 56}), "icon_ad", Engine::Color{1, 1, 1, 1}, false);
    popup.bonusCollectButton = &bonus;
    return popup;
}

void OfflineRewardPopup::Update() {
    if (!services_.getLastServerTime) return;
    std::string last = services_.getLastServerTime();
    // The clock is noted just when the text changes. Noting it every frame would keep the elapsed
    // time in EstimateServerTime near zero.
    if (last == _seenServerTime) return;
    _seenServerTime = std::move(last);
    _seenServerTimeAt = Engine::Time::realtimeSinceStartup();
}

// Adds the real time since the last new server text: a text of 12:00:00 noted at 100 s gives
// 12:05:00 at 400 s. An unreadable text yields the invalid marker, which Known turns away.
std::string OfflineRewardPopup::EstimateServerTime() const {
    const std::optional<UtcTime> seen = DateTimeText::ParseInstant(_seenServerTime, std::chrono::minutes{0});
    if (!seen) return std::string(KstCalendar::kInvalidTime);
    const auto since = std::chrono::duration<double>(Engine::Time::realtimeSinceStartup() - _seenServerTimeAt);
    return DateTimeText::FormatUtc(*seen + std::chrono::duration_cast<Ticks>(since));
}

int32_t OfflineRewardPopup::GetEnemyCount(int32_t stage) { return KelvaranLevelManager::GetStageEnemyCount(stage); }

// Chests per minute, usually a fraction: 50 enemies * 0.004 * 1.5 = 0.3.
double OfflineRewardPopup::CalculateFarmingAmountPerMinutes(int32_t stage) {
    const float perMinute = static_cast<float>(GetEnemyCount(stage)) * kFarmingChestChancePerEnemy;
    return static_cast<double>(perMinute) * kFarmingChestFactor;
}

mpz_class OfflineRewardPopup::CalculateGoldAmount(int32_t mins) {
    const int32_t bestStage = KelvaranPlayerManager::Instance().bestStage;
    // The product is a big integer from the first factor on, so long absences and high stages
    // can't overflow it. Halving comes last, so at most one half is lost.
    const mpz_class kills = mpz_class(mins) * GetEnemyCount(bestStage);
    return mpz_class(kills * KelvaranLevelManager::Instance().CalculateGoldByLevelInForce(bestStage, false) / 2);
}

int32_t OfflineRewardPopup::CalculateFarmingChestAmount(int32_t mins, int32_t stage) {
    // Rounded down after multiplying by the minutes: 0.3 a minute for 45 minutes is 13.5, so 13
    // chests. Rounding the rate first would give 0.
    return static_cast<int32_t>(CalculateFarmingAmountPerMinutes(stage) * mins);
}

void OfflineRewardPopup::SetOfflineRewardedCnt(int32_t num, bool isTrigger) {
    offlineRewardedCnt = num;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyOfflineRewardedCnt, "");
}

void OfflineRewardPopup::AddOfflineRewardedCnt() { SetOfflineRewardedCnt(offlineRewardedCnt + 1, true); }

// The stage is kept with the minutes so that a pending reward's chests are still counted for the
// stage it was earned on. Both are stored before the event, so listeners read a matching pair.
void OfflineRewardPopup::SetCannotReceivedMin(int32_t rewardMin, int32_t rewardStage) {
    cannotReceivedMin = rewardMin;
    cannotReceivedStage = rewardStage;
    DataEvent::Trigger(DataEventType::OfflineCannotReceivedMin, "");
}

void OfflineRewardPopup::InitCannotReceivedMin() { SetCannotReceivedMin(0, 0); }

void OfflineRewardPopup::CheckAndShowOfflinePopup(bool isFirst) {
    // A service that is not connected counts as "no" here, so the popup stays away.
    const bool autoSaving = services_.isAutoSaving && services_.isAutoSaving();
    const bool tutorialsDone = services_.areBasicTutorialsFinished && services_.areBasicTutorialsFinished();
    if (!autoSaving || !tutorialsDone || KelvaranPlayerManager::Instance().bestStage < 2) return;
    // The first check compares two times already at hand, sign-in and last exit, and needs no
    // fetch. Later checks ask for the current server time.
    if (isFirst) {
        const std::string login = services_.getLoginTime ? services_.getLoginTime() : std::string();
        const std::string lastExit = services_.getLastExitTime ? services_.getLastExitTime() : std::string();
        if (Known(login) && Known(lastExit)) DoOfflineRewards(login, lastExit);
        return;
    }
    if (!services_.fetchServerTime) return;
    // Counted from the moment the app left when it is known, else from the last fetch.
    std::string since = _leaveServerTime;
    if (!Known(since) && services_.getLastServerTime) since = services_.getLastServerTime();
    // Used up here, so the same pause is not counted again by a later check.
    _leaveServerTime.clear();
    if (!Known(since)) return;
    // The answer may come after this call has returned, so since is captured by value and life is
    // tested before any member is touched.
    services_.fetchServerTime([this, since, life = std::weak_ptr<const int>(_life)](std::optional<std::string> now) {
        if (!life.expired() && now && Known(*now)) DoOfflineRewards(*now, since);
    });
}

void OfflineRewardPopup::PopupCheckAndShowOfflinePopup() {
    // Computing again while open would reset the fields that the collect buttons pay from.
    if (!isOpen()) CheckAndShowOfflinePopup(false);
}

void OfflineRewardPopup::DoOfflineRewards(std::string_view serverTimeStr, std::string_view lastUpdatedTimeStr) {
    _rewardStage = 0;
    _rewardFarmingChestCount = 0;
    _rewardMin = 0;
    // With ads removed the plain collect is hidden, leaving the bonus button.
    if (Engine::Button* collect = collectButton.Get())
        collect->gameObject().SetActive(!(services_.isAdRemoved && services_.isAdRemoved()));
    const int32_t bestStage = KelvaranPlayerManager::Instance().bestStage;
    // A pending reward goes first: the two times are then not compared, and the new absence adds
    // nothing to it.
    if (cannotReceivedMin <= 0) {
        const auto minutes = MinutesBetween(serverTimeStr, lastUpdatedTimeStr);
        // Too short or unreadable times end here, before anything is made pending or the popup
        // opens.
        if (!minutes || *minutes < kMinRewardMinutes) return;
        // Capped while still 64-bit, so the narrowing can't overflow. With a cap of 720, 1000
        // minutes count as 720.
        _rewardMin = static_cast<int32_t>(std::min<int64_t>(*minutes, CORE_CONFIG::OFFLINE_MAX_MINUTES));
        ShowReward(bestStage, lastUpdatedTimeStr);
        // Made pending as soon as it is shown, and before syncData, so that leaving without
        // collecting doesn't lose it.
        SetCannotReceivedMin(_rewardMin, bestStage);
        if (services_.syncData) services_.syncData();
    } else {
        _rewardMin = std::min(cannotReceivedMin, CORE_CONFIG::OFFLINE_MAX_MINUTES);
        _rewardStage = cannotReceivedStage;
        ShowReward(cannotReceivedStage, lastUpdatedTimeStr);
    }
    OpenPopup();
}

void OfflineRewardPopup::ShowReward(int32_t chestStage, std::string_view eventTime) {
    if (Engine::Text* text = timeText.Get()) text->text = KelvaranTools::GetLocalizedString("General", "OFFLINE_TIME", _rewardMin);
    if (Engine::Text* text = goldAmountText.Get()) text->text = KelvaranTools::GetCompressedStr(CalculateGoldAmount(_rewardMin));
    // Set even when widgets are missing, since GetRewards pays from this count.
    _rewardFarmingChestCount = CalculateFarmingChestAmount(_rewardMin, chestStage);
    if (RewardIcon* icon = lootsRewardIcon.Get()) icon->SetRewardIcon(Reward(RewardType::FarmingChest, _rewardFarmingChestCount));
    _rewardEventDarkCubes.reset();
    if (services_.getEventDarkCubes) {
        // 13 chests ask for 130 cubes. No value means no event reward, and the icon is hidden
        // below.
        _rewardEventDarkCubes = services_.getEventDarkCubes(eventTime, _rewardFarmingChestCount * kDarkCubesPerChest);
    }
    if (RewardIcon* icon = eventRewardIcon.Get()) {
        icon->gameObject().SetActive(_rewardEventDarkCubes.has_value());
        if (_rewardEventDarkCubes) icon->SetRewardIcon(Reward(RewardType::DarkCube, *_rewardEventDarkCubes));
    }
}

void OfflineRewardPopup::OnClickCollectButton() {
    GetRewards(1);
    ClosePopup();
}

void OfflineRewardPopup::OnClickBonusCollectButton() {
    if (!services_.playRewardedAd) return;
    services_.playRewardedAd([this, life = std::weak_ptr<const int>(_life)](bool watched) {
        // The popup may be gone by the time the ad ends, so this test must stay ahead of every use
        // of a member.
        if (life.expired()) return;
        if (!watched) {
            if (services_.showErrorToast) services_.showErrorToast("FAILED_TO_RECEIVE_OFFLINE_REWARD");
            return;
        }
        GetRewards(2);
        if (services_.sendAdWatchedLog) services_.sendAdWatchedLog("OfflineReward", "x2", "");
        ClosePopup();
    });
}

// Gold is worked out again from the minutes, at the best stage of this moment, while chests use
// the count shown. With factor 2, 13 chests become 26.
void OfflineRewardPopup::GetRewards(int32_t factor) {
    OfflineRewards rewards;
    rewards.gold = CalculateGoldAmount(_rewardMin) * factor;
    rewards.farmingChests = factor * _rewardFarmingChestCount;
    if (services_.getEventDarkCubes) {
        // The event is asked about the last fetched server time here, not the time ShowReward
        // used, so the cubes granted can differ from those shown.
        const std::string now = services_.getLastServerTime ? services_.getLastServerTime() : std::string();
        rewards.darkCubes = services_.getEventDarkCubes(now, factor * _rewardFarmingChestCount * kDarkCubesPerChest);
    }
    AddOfflineRewardedCnt();
    // Cleared before the grant, so code run by grantRewards already finds no pending reward.
    InitCannotReceivedMin();
    if (services_.grantRewards) services_.grantRewards(rewards);
}

void OfflineRewardPopup::OnWFEvent(const GeneralEvent& generalEvent) {
    // With no server time seen yet, the pause stores the invalid marker, and the next check falls
    // back to the last fetched time.
    KelvaranPopup::OnWFEvent(generalEvent);
    // The time away is counted from the moment the app left, not from the last fetch before it
    // (which may lie long before: time spent playing would count as away).
    if (generalEvent.generalEventType == GeneralEventType::ApplicationPaused) _leaveServerTime = EstimateServerTime();
}

}  // namespace Kelvaran::Core
