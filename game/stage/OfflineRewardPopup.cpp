#include "game/stage/OfflineRewardPopup.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/frame/KstCalendar.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kDarkCubesPerChest = 10;

bool Known(std::string_view timeStr) { return !timeStr.empty() && timeStr != KstCalendar::kInvalidTime; }

// Whole minutes from since to now; nothing when a text is not a time.
std::optional<int64_t> MinutesBetween(std::string_view now, std::string_view since) {
    const auto nowTime = KstCalendar::TryParseDateStringToKst(now);
    const auto sinceTime = KstCalendar::TryParseDateStringToKst(since);
    if (!nowTime || !sinceTime) {
        KelvaranTools::LogWarning(fmt::format("Offline reward: cannot read the times \"{}\" and \"{}\"", now, since));
        return std::nullopt;
    }
    return std::chrono::duration_cast<std::chrono::minutes>(*nowTime - *sinceTime).count();
}

}  // namespace

void OfflineRewardPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    BuildFrame({260.0f, 320.0f});
}

int32_t OfflineRewardPopup::GetEnemyCount(int32_t stage) { return KelvaranLevelManager::GetStageEnemyCount(stage); }

double OfflineRewardPopup::CalculateFarmingAmountPerMinutes(int32_t stage) {
    const float perMinute = static_cast<float>(GetEnemyCount(stage)) * kFarmingChestChancePerEnemy;
    return static_cast<double>(perMinute) * kFarmingChestFactor;
}

mpz_class OfflineRewardPopup::CalculateGoldAmount(int32_t mins) {
    const int32_t bestStage = KelvaranPlayerManager::Instance().bestStage;
    const mpz_class kills = mpz_class(mins) * GetEnemyCount(bestStage);
    return mpz_class(kills * KelvaranLevelManager::Instance().CalculateGoldByLevelInForce(bestStage, false) / 2);
}

int32_t OfflineRewardPopup::CalculateFarmingChestAmount(int32_t mins, int32_t stage) {
    return static_cast<int32_t>(CalculateFarmingAmountPerMinutes(stage) * mins);
}

void OfflineRewardPopup::SetOfflineRewardedCnt(int32_t num, bool isTrigger) {
    offlineRewardedCnt = num;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyOfflineRewardedCnt, "");
}

void OfflineRewardPopup::AddOfflineRewardedCnt() { SetOfflineRewardedCnt(offlineRewardedCnt + 1, true); }

void OfflineRewardPopup::SetCannotReceivedMin(int32_t rewardMin, int32_t rewardStage) {
    cannotReceivedMin = rewardMin;
    cannotReceivedStage = rewardStage;
    DataEvent::Trigger(DataEventType::OfflineCannotReceivedMin, "");
}

void OfflineRewardPopup::InitCannotReceivedMin() { SetCannotReceivedMin(0, 0); }

void OfflineRewardPopup::CheckAndShowOfflinePopup(bool isFirst) {
    const bool autoSaving = services_.isAutoSaving && services_.isAutoSaving();
    const bool tutorialsDone = services_.areBasicTutorialsFinished && services_.areBasicTutorialsFinished();
    if (!autoSaving || !tutorialsDone || KelvaranPlayerManager::Instance().bestStage < 2) return;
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
    _leaveServerTime.clear();
    if (!Known(since)) return;
    services_.fetchServerTime([this, since, life = std::weak_ptr<const int>(_life)](std::optional<std::string> now) {
        if (!life.expired() && now && Known(*now)) DoOfflineRewards(*now, since);
    });
}

void OfflineRewardPopup::PopupCheckAndShowOfflinePopup() {
    if (!isOpen()) CheckAndShowOfflinePopup(false);
}

void OfflineRewardPopup::DoOfflineRewards(std::string_view serverTimeStr, std::string_view lastUpdatedTimeStr) {
    _rewardStage = 0;
    _rewardFarmingChestCount = 0;
    _rewardMin = 0;
    isCollectButtonShown = !(services_.isAdRemoved && services_.isAdRemoved());
    const int32_t bestStage = KelvaranPlayerManager::Instance().bestStage;
    if (cannotReceivedMin <= 0) {
        const auto minutes = MinutesBetween(serverTimeStr, lastUpdatedTimeStr);
        if (!minutes || *minutes < kMinRewardMinutes) return;
        _rewardMin = static_cast<int32_t>(std::min<int64_t>(*minutes, CORE_CONFIG::OFFLINE_MAX_MINUTES));
        ShowReward(bestStage, lastUpdatedTimeStr);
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
    timeText = KelvaranTools::GetLocalizedString("General", "OFFLINE_TIME", _rewardMin);
    goldAmountText = KelvaranTools::GetCompressedStr(CalculateGoldAmount(_rewardMin));
    _rewardFarmingChestCount = CalculateFarmingChestAmount(_rewardMin, chestStage);
    _rewardEventDarkCubes.reset();
    if (services_.getEventDarkCubes) {
        _rewardEventDarkCubes = services_.getEventDarkCubes(eventTime, _rewardFarmingChestCount * kDarkCubesPerChest);
    }
}

void OfflineRewardPopup::OnClickCollectButton() {
    GetRewards(1);
    ClosePopup();
}

void OfflineRewardPopup::OnClickBonusCollectButton() {
    if (!services_.playRewardedAd) return;
    services_.playRewardedAd([this, life = std::weak_ptr<const int>(_life)](bool watched) {
        if (life.expired()) return;
        if (!watched) {
            if (services_.showErrorToast) services_.showErrorToast("FAILED_TO_RECEIVE_OFFLINE_REWARD");
            return;
        }
        GetRewards(2);
        ClosePopup();
    });
}

void OfflineRewardPopup::GetRewards(int32_t factor) {
    OfflineRewards rewards;
    rewards.gold = CalculateGoldAmount(_rewardMin) * factor;
    rewards.farmingChests = factor * _rewardFarmingChestCount;
    if (services_.getEventDarkCubes) {
        const std::string now = services_.getLastServerTime ? services_.getLastServerTime() : std::string();
        rewards.darkCubes = services_.getEventDarkCubes(now, factor * _rewardFarmingChestCount * kDarkCubesPerChest);
    }
    AddOfflineRewardedCnt();
    InitCannotReceivedMin();
    if (services_.grantRewards) services_.grantRewards(rewards);
}

void OfflineRewardPopup::OnWFEvent(const GeneralEvent& generalEvent) {
    KelvaranPopup::OnWFEvent(generalEvent);
    if (generalEvent.generalEventType == GeneralEventType::ApplicationPaused && services_.getServerTimeEstimate) {
        _leaveServerTime = services_.getServerTimeEstimate();
    }
}

}  // namespace Kelvaran::Core
