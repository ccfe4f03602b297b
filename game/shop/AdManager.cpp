#include "game/shop/AdManager.h"

#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/ui/KelvaranPopupManager.h"
#include "game/tools/KelvaranToolsLog.h"

#include "game/frame/CORE_CONFIG.h"
#include "game/tools/DataEvent.h"

namespace Kelvaran::Core {

void AdManager::OnCreate() { WFSingleton<AdManager>::OnCreate(); }

void AdManager::SetAdWatched(int32_t value, bool isTrigger) {
    adWatched = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyAdWatched);
}

void AdManager::IncreaseAdWatched(int32_t value) {
    const int32_t levelBefore = GetCurrentAdLevel();
    SetAdWatched(adWatched + value, true);
    const int32_t levelAfter = GetCurrentAdLevel();
    if (levelAfter > levelBefore && onAdLevelRaised) onAdLevelRaised(levelAfter);
    if (KelvaranPopupManager::HasInstance())
        if (ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get(); shop && shop->isOpen()) shop->UpdateAdLevel();
}

int32_t AdManager::GetCurrentAdLevel() const { return GetAdLevel(adWatched); }

int32_t AdManager::GetAdLevel(int32_t adWatched) {
    const auto& thresholds = CORE_CONFIG::AD_LEVEL_COUNT;
    for (size_t i = 1; i < thresholds.size(); ++i) {
        if (adWatched < thresholds[i]) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(thresholds.size());
}

void AdManager::PlayRewardedAd(std::function<void(bool rewarded)> done) {
    if (PurchaseManager::HasInstance() && PurchaseManager::Instance().isAdRemoved == 1) {
        IncreaseAdWatched(1);
        if (done) done(true);
        return;
    }
    if (_adInFlight) {
        KelvaranTools::LogWarning("A rewarded ad is already on screen; the new request is refused");
        if (done) done(false);
        return;
    }
    if (!rewardedAdPlayer) {
        KelvaranTools::LogError("No rewarded-ad player is set");
        if (done) done(false);
        return;
    }
    _adInFlight = true;
    rewardedAdPlayer([this, done = std::move(done)](bool rewarded) {
        _adInFlight = false;
        if (rewarded) IncreaseAdWatched(1);
        if (done) done(rewarded);
    });
}

}  // namespace Kelvaran::Core
