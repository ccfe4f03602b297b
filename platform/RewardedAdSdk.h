#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// What one shown ad earned, as the ads SDK reports it.
struct AdValue {
    int64_t valueMicros = 0;  // in millionths of the currency
    std::string currencyCode;
};

struct AdapterStatus {
    std::string adapterName;
    bool ready = false;
    std::string description;
};

// The events of one loaded rewarded ad.
struct RewardedAdHandlers {
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailedToShow;
};

// One rewarded video the primary SDK has loaded; it is shown once.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual bool CanShow() const = 0;
    // The mediation adapter that filled it.
    virtual std::string AdapterClassName() const = 0;
    virtual void SetHandlers(RewardedAdHandlers handlers) = 0;
    // The reward callback runs when the player has watched the ad to its end.
    virtual void Show(std::function<void()> onUserEarnedReward) = 0;
    virtual void Destroy() = 0;
};

// The primary rewarded-video ads SDK. Answers and events come out of Update, on the main thread.
class RewardedAdSdk {
public:
    virtual ~RewardedAdSdk() = default;
    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    // A null ad comes with the reason in `error` (no fill, not initialised).
    virtual void Load(const std::string& adUnitId,
                      std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)> done) = 0;
    virtual void Update(double elapsedRealSeconds) = 0;
};

}  // namespace Platform
