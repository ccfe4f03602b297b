#include "platform/LocalAdMediationSdk.h"

#include "engine/core/Log.h"

namespace Platform {

LocalAdMediationSdk::LocalAdMediationSdk(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

LocalAdConfig LocalAdMediationSdk::CurrentConfig() const {
    std::string error;
    LocalAdConfig config = LocalAdConfig::Load(dataFolder_, error);
    if (!error.empty()) Engine::Log::Error("Ad mediation: " + error);
    return config;
}

void LocalAdMediationSdk::Init(const std::string& appKey) {
    calls_.push_back({"Init", appKey});
    const bool available = CurrentConfig().mediation.fills;
    answers_.Add(0.0, [this, available] {
        if (listener_.onAvailabilityChanged) listener_.onAvailabilityChanged(available);
    });
}

bool LocalAdMediationSdk::IsRewardedVideoAvailable() const { return CurrentConfig().mediation.fills; }

void LocalAdMediationSdk::ShowRewardedVideo(const std::string& placement) {
    calls_.push_back({"ShowRewardedVideo", placement});
    const LocalAdSourceConfig source = CurrentConfig().mediation;
    if (!source.fills || source.show == AdShowOutcome::FailToShow) {
        answers_.Add(0.0, [this, fills = source.fills] {
            if (listener_.onShowFailed) listener_.onShowFailed(fills ? "the video cannot be shown" : "no video available");
        });
        return;
    }
    answers_.Add(0.0, [this] {
        if (listener_.onOpened) listener_.onOpened();
    });
    answers_.Add(source.watchSeconds, [this, placement, watched = source.show == AdShowOutcome::Watch] {
        if (watched && listener_.onRewarded) listener_.onRewarded(placement);
        if (listener_.onClosed) listener_.onClosed();
    });
}

}  // namespace Platform
