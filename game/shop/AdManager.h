#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "game/tools/WFSingleton.h"
#include "platform/AdMediationSdk.h"
#include "platform/RewardedAdSdk.h"

namespace Kelvaran::Core {

// The one entry for rewarded ads: the primary ads SDK, with the mediation SDK as fallback when no
// primary ad is ready within two seconds. While an ad covers the screen the game's time stops and
// every sound is muted. A watched ad pays once, through a timed call 0.01 s of game time after
// the reward (so only once the game runs again); it counts one ad watched, which sets the ad level.
class AdManager : public Wrenfold::Tools::WFSingleton<AdManager> {
public:
    // Build configuration of the two SDKs (identifiers, not secrets).
    static constexpr std::string_view REWARDED_AD_UNIT_ID_ANDROID = "ca-app-pub-4127093350618274/3082475519";
    static constexpr std::string_view REWARDED_AD_UNIT_ID_IOS = "ca-app-pub-4127093350618274/8150297624";
    static constexpr std::string_view MEDIATION_APP_KEY_ANDROID = "1c7a4e29b";
    static constexpr std::string_view MEDIATION_APP_KEY_IOS = "1c7a51f03";
    static constexpr std::string_view MEDIATION_PLACEMENT = "DefaultRewardedVideo";
    // The primary SDK's name in the ad-revenue reports.
    static constexpr std::string_view AD_PLATFORM_NAME = "primary_rewarded_video";
    static constexpr double kFillWaitSeconds = 2.0;
    static constexpr double kFillPollSeconds = 0.1;
    static constexpr double kPayoutDelaySeconds = 0.01;

    int32_t adWatched = 0;
    bool adServerInitialized = false;

    // The two ads SDKs and the server-time fetch of an ad-level rise; set where the scene is built.
    struct Services {
        Platform::RewardedAdSdk* rewardedAdSdk = nullptr;
        Platform::AdMediationSdk* mediationSdk = nullptr;
        // ServerManager.GetServerTimeStrAsync: done(success, server time text).
        std::function<void(std::function<void(bool, const std::string&)> done)> getServerTimeStrAsync;

        template <class F>
        void VisitLinks(F&& f) const {
            f("rewardedAdSdk", rewardedAdSdk);
            f("mediationSdk", mediationSdk);
            f("getServerTimeStrAsync", getServerTimeStrAsync);
        }
    };
    Services services;

    void OnCreate() override;
    // Initialises both SDKs once the scene runs (InitAdServer).
    void Start() override;
    // Hands the SDKs their real time, so their answers come out on the main thread.
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // Takes the SDKs and listens to the mediation SDK's events.
    void SetServices(Services newServices);

    // Shows one rewarded ad; the callback answers once: true when the reward was earned (at once
    // without an ad once ad removal was bought, still counting one ad), false when no ad could be
    // shown or the player closed it before its end. A request while an ad is on its way is
    // refused (false), so no answer is lost or paid to the wrong caller.
    void PlayRewardedAd(std::function<void(bool rewarded)> callback);
    bool isAdInFlight() const { return _adInFlight; }
    bool hasLoadedAd() const { return _rewardedAd && _rewardedAd->CanShow(); }

    void InitAdServer();
    // Drops the loaded ad and asks the primary SDK for a new one.
    void CreateAndLoadRewardedAd();
    // The reward of either SDK: the analytics event "fb_ad", then the payout 0.01 s of game time later.
    void GetRewardWrapper();
    void GetRewardInnerFunction();

    // Raises ModifyAdWatched when isTrigger is true.
    void SetAdWatched(int32_t value, bool isTrigger);
    // Adds to the count (with its event). When the ad level rose, the stat hub restarts its ad
    // buffs at the fetched server time and the battle power and health changes are shown.
    void IncreaseAdWatched(int32_t value);

    // The first level i from 1 whose threshold AD_LEVEL_COUNT[i] the count has not reached, else 31.
    int32_t GetCurrentAdLevel() const;
    static int32_t GetAdLevel(int32_t adWatched);

private:
    Engine::Routine WaitForAdRoutine();
    void ShowPrimaryAd();
    void OnAdOpened();
    void OnAdClosed();
    void OnAdFailedToShow(const std::string& error);
    // Answers the waiting caller, once.
    void Answer(bool rewarded);
    void SetLoading(bool on);
    void RefreshAdBuffs();

    std::shared_ptr<Platform::RewardedAd> _rewardedAd;
    std::function<void(bool)> _afterAction;
    bool _adInFlight = false;
    bool _rewardEarned = false;
    bool _timeWasRunning = true;
    bool _adOnScreen = false;
};

}  // namespace Kelvaran::Core
