#pragma once

#include <functional>
#include <string>

namespace Platform {

// The rewarded-video events of the mediation SDK.
struct MediationListener {
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(bool available)> onAvailabilityChanged;
    std::function<void(const std::string& error)> onShowFailed;
    std::function<void(const std::string& placement)> onRewarded;
    std::function<void()> onClicked;
};

// The ad-mediation SDK, the fallback for rewarded video. Events come out of Update, on the main
// thread.
class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetListener(MediationListener listener) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void Update(double elapsedRealSeconds) = 0;
};

}  // namespace Platform
