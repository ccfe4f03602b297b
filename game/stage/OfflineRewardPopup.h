#pragma once

#include <cstdint>
#include <functional>
#include <gmpxx.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/holdings/RewardIcon.h"
#include "game/tools/GeneralEvent.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The reward for time away (10 to 720 minutes): gold, farming chests and, in the dark-cube event,
// dark cubes. A reward shown and not collected stays pending, also across restarts, and is shown
// again instead of a new one.
class OfflineRewardPopup : public KelvaranPopup {
public:
    static constexpr int32_t kMinRewardMinutes = 10;
    static constexpr float kFarmingChestChancePerEnemy = 0.004f;
    static constexpr double kFarmingChestFactor = 1.5;

    // What one collect grants.
    struct OfflineRewards {
        mpz_class gold;
        int32_t farmingChests = 0;
        std::optional<int32_t> darkCubes;  // only in the dark-cube event
    };

    // The neighbours the popup calls; DungeonWiring connects each.
    struct Services {
        std::function<bool()> isAutoSaving;
        std::function<bool()> areBasicTutorialsFinished;
        std::function<std::string()> getLoginTime;      // the sign-in's server time text
        std::function<std::string()> getLastExitTime;   // the last exit's server time text
        std::function<std::string()> getLastServerTime;  // the last fetched server time text
        // Fetches the server time; the answer (nothing on failure) comes later.
        std::function<void(std::function<void(std::optional<std::string>)> done)> fetchServerTime;
        std::function<bool()> isAdRemoved;
        // Dark cubes of the event for that many chests when the event runs at that time.
        std::function<std::optional<int32_t>(std::string_view timeStr, int32_t chestTimesTen)> getEventDarkCubes;
        std::function<void(const OfflineRewards&)> grantRewards;
        // Plays a rewarded ad; the answer tells whether it was watched (at once with ad removal).
        std::function<void(std::function<void(bool)> done)> playRewardedAd;
        // "OfflineReward", "x2", "".
        std::function<void(std::string_view adType, std::string_view rewardText, std::string_view extra)> sendAdWatchedLog;
        std::function<void(std::string_view key)> showErrorToast;
        std::function<void()> syncData;

        template <class F>
        void VisitLinks(F&& f) const {
            f("isAutoSaving", isAutoSaving);
            f("areBasicTutorialsFinished", areBasicTutorialsFinished);
            f("getLoginTime", getLoginTime);
            f("getLastExitTime", getLastExitTime);
            f("getLastServerTime", getLastServerTime);
            f("fetchServerTime", fetchServerTime);
            f("isAdRemoved", isAdRemoved);
            f("getEventDarkCubes", getEventDarkCubes);
            f("grantRewards", grantRewards);
            f("playRewardedAd", playRewardedAd);
            f("sendAdWatchedLog", sendAdWatchedLog);
            f("showErrorToast", showErrorToast);
            f("syncData", syncData);
        }
    };

    void SetServices(Services services) { services_ = std::move(services); }
    const Services& services() const { return services_; }
    static OfflineRewardPopup& Build(Engine::Transform& parent);
    // Notes when the last server time was fetched, so a pause knows the server time of its moment.
    void Update() override;
    // The back key leaves the reward on screen.
    void OnPopUIStack() override {}

    Engine::Handle<Engine::Text> goldAmountText;  // the gold in letter units
    Engine::Handle<Engine::Text> timeText;        // "OFFLINE_TIME" with the minutes
    Engine::Handle<Engine::Button> collectButton;  // hidden with ad removal
    Engine::Handle<Engine::Button> bonusCollectButton;
    Engine::Handle<RewardIcon> lootsRewardIcon;
    Engine::Handle<RewardIcon> eventRewardIcon;

    int32_t offlineRewardedCnt = 0;
    int32_t cannotReceivedMin = 0;
    int32_t cannotReceivedStage = 0;

    // The reward on screen.
    int32_t rewardMin() const { return _rewardMin; }
    int32_t rewardStage() const { return _rewardStage; }
    int32_t rewardFarmingChestCount() const { return _rewardFarmingChestCount; }
    const std::optional<int32_t>& rewardEventDarkCubes() const { return _rewardEventDarkCubes; }
    const std::string& leaveServerTime() const { return _leaveServerTime; }

    static int32_t GetEnemyCount(int32_t stage);
    static double CalculateFarmingAmountPerMinutes(int32_t stage);
    // Half the gold of killing every enemy of the best stage's grade once a minute.
    static mpz_class CalculateGoldAmount(int32_t mins);
    static int32_t CalculateFarmingChestAmount(int32_t mins, int32_t stage);

    void SetOfflineRewardedCnt(int32_t num, bool isTrigger);
    void AddOfflineRewardedCnt();
    // Always raises OfflineCannotReceivedMin.
    void SetCannotReceivedMin(int32_t rewardMin, int32_t rewardStage);
    void InitCannotReceivedMin();

    void CheckAndShowOfflinePopup(bool isFirst);
    void PopupCheckAndShowOfflinePopup();
    // Computes and shows the reward for the time between the two server-time texts.
    void DoOfflineRewards(std::string_view serverTimeStr, std::string_view lastUpdatedTimeStr);
    void OnClickCollectButton();
    // Plays a rewarded ad: not watched keeps the reward pending; watched grants it twice.
    void OnClickBonusCollectButton();
    void GetRewards(int32_t factor);

    void OnWFEvent(const GeneralEvent& generalEvent) override;

private:
    void ShowReward(int32_t chestStage, std::string_view eventTime);
    // The server time now: the last fetched one and the real time since it came.
    std::string EstimateServerTime() const;

    Services services_;
    std::string _seenServerTime;
    double _seenServerTimeAt = 0.0;
    int32_t _rewardMin = 0;
    int32_t _rewardStage = 0;
    int32_t _rewardFarmingChestCount = 0;
    std::optional<int32_t> _rewardEventDarkCubes;
    std::string _leaveServerTime;
    // Answers that arrive after the popup is gone are dropped.
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace Kelvaran::Core
