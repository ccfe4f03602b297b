/*
 * Plays rewarded ads for callers and counts how many were watched, which sets the ad level.
 * PlayRewardedAd takes one request at a time: it shows the loaded ad, or waits a while for one to
 * load and then falls back to the mediation SDK. Both SDKs report through the same opened, closed,
 * rewarded and failed methods, which end in Answer. The in-flight flag, the earned flag and the
 * stored callback are the shared state that ties those reports to the request. Services must be
 * set before Start, which initialises the SDKs.
 */
#include "game/shop/AdManager.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "game/data/KelvaranLogger.h"
#include "game/common/CORE_CONFIG.h"
#include "game/frame/GameManager.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "platform/AnalyticsSdks.h"

namespace Kelvaran::Core {

void AdManager::OnCreate() { WFSingleton<AdManager>::OnCreate(); }

void AdManager::SetServices(Services newServices) {
    services = std::move(newServices);
    if (!services.mediationSdk) return;
    // The callbacks hold a handle and not this, so a report that arrives after the manager is gone
    // finds nothing and does nothing.
    const Engine::Handle<AdManager> self(this);
    Platform::MediationListener listener;
    listener.onOpened = [self] {
        if (AdManager* ads = self.Get()) ads->OnAdOpened();
    };
    listener.onClosed = [self] {
        if (AdManager* ads = self.Get()) ads->OnAdClosed();
    };
    listener.onRewarded = [self](const std::string&) {
        if (AdManager* ads = self.Get()) ads->GetRewardWrapper();
    };
    listener.onShowFailed = [self](const std::string& error) {
        if (AdManager* ads = self.Get()) ads->OnAdFailedToShow(error);
    };
    services.mediationSdk->SetListener(std::move(listener));
}

void AdManager::Start() { InitAdServer(); }

void AdManager::Update() {
    // Unscaled time keeps the SDKs advancing while the game is paused for an ad.
    const double elapsed = Engine::Time::unscaledDeltaTime();
    if (services.rewardedAdSdk) services.rewardedAdSdk->Update(elapsed);
    if (services.mediationSdk) services.mediationSdk->Update(elapsed);
}

void AdManager::OnApplicationPause(bool paused) {
    if (services.mediationSdk) services.mediationSdk->OnApplicationPause(paused);
}

void AdManager::InitAdServer() {
    // Stays false until the SDK reports back, and CreateAndLoadRewardedAd refuses to load before
    // then. The first ad is requested from that callback.
    adServerInitialized = false;
    if (services.rewardedAdSdk) {
        services.rewardedAdSdk->Initialize([self = Engine::Handle<AdManager>(this)](const std::vector<Platform::AdapterStatus>& adapters) {
            AdManager* ads = self.Get();
            if (!ads) return;
            ads->adServerInitialized = true;
            for (const Platform::AdapterStatus& adapter : adapters)
                KelvaranTools::Log(fmt::format("Ad adapter {}: {} ({})", adapter.adapterName, adapter.ready ? "ready" : "not ready",
                                               adapter.description));
            ads->CreateAndLoadRewardedAd();
        });
    }
    if (services.mediationSdk) {
        services.mediationSdk->Init(std::string(MEDIATION_APP_KEY_ANDROID));
        services.mediationSdk->ValidateIntegration();
    }
}

void AdManager::CreateAndLoadRewardedAd() {
    if (!adServerInitialized || !services.rewardedAdSdk) {
        KelvaranTools::Log("The ads SDK is not initialised yet; no rewarded ad is loaded");
        return;
    }
    // The previous ad is released before a new one is requested, so at most one is held. Until the
    // load succeeds there is none.
    if (_rewardedAd) _rewardedAd->Destroy();
    _rewardedAd.reset();
    services.rewardedAdSdk->Load(
        std::string(REWARDED_AD_UNIT_ID_ANDROID),
        [self = Engine::Handle<AdManager>(this)](std::shared_ptr<Platform::RewardedAd> ad, const std::string& error) {
            AdManager* ads = self.Get();
            if (!ads) return;
            if (!ad) {
                KelvaranTools::Log("No rewarded ad loaded: " + error);
                return;
            }
            Platform::RewardedAdHandlers handlers;
            // Copied out as text so that the paid handler need not capture the ad, which would
            // make the ad keep itself alive through its own handlers.
            const std::string adapter = ad->AdapterClassName();
            handlers.onPaid = [adapter](const Platform::AdValue& value) {
                // The SDK reports revenue in millionths of the currency unit: 1500000 micros are
                // logged as 1.5.
                Platform::AnalyticsSdks::Attribution().LogAdRevenue(
                    {std::string(AD_PLATFORM_NAME), value.currencyCode, static_cast<double>(value.valueMicros) * 0.000001, adapter});
            };
            handlers.onImpression = [] { KelvaranTools::Log("Rewarded ad impression recorded"); };
            handlers.onClicked = [] { KelvaranTools::Log("Rewarded ad clicked"); };
            handlers.onOpened = [self] {
                if (AdManager* open = self.Get()) open->OnAdOpened();
            };
            handlers.onClosed = [self] {
                if (AdManager* closed = self.Get()) {
                    // The next ad is requested before the caller is answered, so a callback that
                    // asks for another ad at once finds a load already under way.
                    closed->CreateAndLoadRewardedAd();
                    closed->OnAdClosed();
                }
            };
            handlers.onFailedToShow = [self](const std::string& why) {
                if (AdManager* failed = self.Get()) failed->OnAdFailedToShow(why);
            };
            ad->SetHandlers(std::move(handlers));
            // Stored only once its handlers are set, so an ad that can be shown also reports its
            // closing or failure.
            ads->_rewardedAd = std::move(ad);
        });
}

void AdManager::SetLoading(bool on) {
    if (UIManager::HasInstance()) UIManager::Instance().IsLoading(on, 0.75f);
}

// The callback may run before this returns: with ads removed it gets true and the view still
// counts as watched, and while another request is in flight it gets false and the earlier request
// is left untouched. Otherwise it is kept until Answer.
void AdManager::PlayRewardedAd(std::function<void(bool rewarded)> callback) {
    if (PurchaseManager::HasInstance() && PurchaseManager::Instance().isAdRemoved == 1) {
        IncreaseAdWatched(1);
        if (callback) callback(true);
        return;
    }
    if (_adInFlight) {
        KelvaranTools::LogWarning("A rewarded ad is already on its way; the new request is refused");
        if (callback) callback(false);
        return;
    }
    _afterAction = std::move(callback);
    // Both flags are set before anything is shown, because the reward and failure paths rely on
    // them to recognise the current request.
    _adInFlight = true;
    _rewardEarned = false;
    if (hasLoadedAd()) {
        SetLoading(true);
        ShowPrimaryAd();
        return;
    }
    CreateAndLoadRewardedAd();
    StartRoutine(WaitForAdRoutine());
}

Engine::Routine AdManager::WaitForAdRoutine() {
    SetLoading(true);
    double waited = 0.0;
    // The small margin absorbs rounding in the summed waits. Ten steps of 0.1, for example, add up
    // to slightly less than 1.0 and would otherwise cost an eleventh poll.
    while (waited < kFillWaitSeconds - 1e-9 && !hasLoadedAd()) {
        // Waits in real time, so the poll goes on even when the game's time scale is zero.
        co_await Engine::WaitForSecondsRealtime(kFillPollSeconds);
        waited += kFillPollSeconds;
    }
    SetLoading(false);
    // Tested again because the loop ends either on a loaded ad or on the time limit. Without an ad
    // and without mediation the request is failed, so the caller still gets an answer.
    if (hasLoadedAd()) {
        ShowPrimaryAd();
    } else if (services.mediationSdk) {
        services.mediationSdk->ShowRewardedVideo(std::string(MEDIATION_PLACEMENT));
    } else {
        OnAdFailedToShow("no ads SDK");
    }
}

void AdManager::ShowPrimaryAd() {
    // The local copy keeps the ad alive during Show even if a handler replaces the member
    // meanwhile. Callers must have checked hasLoadedAd first, as the pointer is not tested here.
    std::shared_ptr<Platform::RewardedAd> ad = _rewardedAd;
    ad->Show([self = Engine::Handle<AdManager>(this)] {
        if (AdManager* ads = self.Get()) ads->GetRewardWrapper();
    });
}

void AdManager::OnAdOpened() {
    _adOnScreen = true;
    // Has to be read before TimeOff, or the ad's own pause would be taken for one that was there
    // before.
    _timeWasRunning = Engine::Time::timeScale() > 0.0f;
    if (GameManager::HasInstance()) GameManager::Instance().TimeOff();
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().MuteAllSounds(SoundMuteReason::RewardedAd);
}

void AdManager::OnAdClosed() {
    // A game that was paused before the ad (a tutorial step) stays paused.
    if (_adOnScreen && _timeWasRunning && GameManager::HasInstance()) GameManager::Instance().TimeOn();
    // Cleared so that a second close report cannot start the time again.
    _adOnScreen = false;
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().UnmuteAllSounds(SoundMuteReason::RewardedAd);
    SetLoading(false);
    // Closed before its end: the caller hears that nothing was earned, instead of waiting for ever.
    if (!_rewardEarned) Answer(false);
}

void AdManager::OnAdFailedToShow(const std::string& error) {
    KelvaranTools::Log("The rewarded ad could not be shown: " + error);
    if (UIManager::HasInstance())
        UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "AD_INFO_CANNOT_LOAD"), ToastType::ERROR);
    // The overlay this manager showed goes with the failure, so the screen does not stay blocked.
    SetLoading(false);
    // Does nothing when no request is open, so a late failure report cannot reach a caller that
    // has already been answered.
    Answer(false);
}

void AdManager::GetRewardWrapper() {
    // A reward counts once per request, and not after the request was answered. Marking it earned
    // also keeps OnAdClosed from answering false while the payout is still waiting.
    if (!_adInFlight || _rewardEarned) return;
    _rewardEarned = true;
    KelvaranLogger::SendThirdPartyLog("fb_ad");
    // The request stays in flight during this delay, so a new one made in that time is refused.
    Invoke("GetRewardInnerFunction", kPayoutDelaySeconds, [this] { GetRewardInnerFunction(); });
}

void AdManager::GetRewardInnerFunction() {
    // Counted before the answer, so the callback already sees the new total and ad level.
    IncreaseAdWatched(1);
    Answer(true);
}

void AdManager::Answer(bool rewarded) {
    if (!_adInFlight) return;
    // Flag and callback are cleared before the call, because the callback may itself start the
    // next ad. Clearing them afterwards would wipe out that new request. The flag also ensures
    // that a request is answered only once.
    _adInFlight = false;
    std::function<void(bool)> callback = std::move(_afterAction);
    _afterAction = {};
    if (callback) callback(rewarded);
}

void AdManager::SetAdWatched(int32_t value, bool isTrigger) {
    adWatched = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyAdWatched);
}

void AdManager::IncreaseAdWatched(int32_t value) {
    // Taken before the count changes, so buffs are refreshed only when the new total crosses into
    // a higher level, not on each ad.
    const int32_t levelBefore = GetCurrentAdLevel();
    SetAdWatched(adWatched + value, true);
    if (GetCurrentAdLevel() > levelBefore) RefreshAdBuffs();
    if (ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup); shop && shop->isOpen()) shop->UpdateAdLevel();
}

void AdManager::RefreshAdBuffs() {
    if (!services.getServerTimeStrAsync) return;
    const bool hasStats = KelvaranSpecManager::HasInstance();
    // Both values are captured now, since the server time may arrive later and the gap shown must
    // start from the stats before the buffs.
    const BigDecimal powerBefore = hasStats ? KelvaranSpecManager::Instance().battlePower : BigDecimal();
    const BigDecimal healthBefore = hasStats ? KelvaranSpecManager::Instance().maxHealth() : BigDecimal();
    services.getServerTimeStrAsync([powerBefore, healthBefore](bool success, const std::string& serverTime) {
        if (!success || serverTime == KstCalendar::kInvalidTime || !KelvaranSpecManager::HasInstance()) return;
        KelvaranSpecManager& stats = KelvaranSpecManager::Instance();
        stats.CheckAndStartBuffRoutineAll(serverTime);
        if (!UIManager::HasInstance()) return;
        // Each gap is shown only when its value really changed, so a refresh without effect shows
        // nothing.
        if (!(stats.battlePower == powerBefore))
            UIManager::Instance().ShowGapInfo(powerBefore, stats.battlePower, GapInfoType::BattlePower, 0);
        if (!(stats.maxHealth() == healthBefore))
            UIManager::Instance().ShowGapInfo(healthBefore, stats.maxHealth(), GapInfoType::MaxHealth, 0);
    });
}

int32_t AdManager::GetCurrentAdLevel() const { return GetAdLevel(adWatched); }

// The level is the index of the first threshold above the count, with index 0 skipped, so it
// starts at 1. With thresholds 0, 5 and 10, a count of 4 gives level 1, 5 gives 2, and 10 or more
// gives 3. The list has to ascend; an empty one gives 0.
int32_t AdManager::GetAdLevel(int32_t adWatched) {
    const auto& thresholds = CORE_CONFIG::AD_LEVEL_COUNT;
    for (size_t i = 1; i < thresholds.size(); ++i) {
        if (adWatched < thresholds[i]) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(thresholds.size());
}

}  // namespace Kelvaran::Core
