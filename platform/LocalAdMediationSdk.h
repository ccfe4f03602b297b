#pragma once

#include <filesystem>
#include <vector>

#include "platform/AdMediationSdk.h"
#include "platform/DelayedAnswers.h"
#include "platform/LocalAdConfig.h"
#include "platform/ServiceCall.h"

namespace Platform {

// The ad-mediation SDK on this machine: it has a video or not, and a shown video is watched,
// closed early or fails, as the data folder's ads.json says at the moment of the show. Records
// every call.
class LocalAdMediationSdk final : public AdMediationSdk {
public:
    explicit LocalAdMediationSdk(std::filesystem::path dataFolder);

    const std::vector<ServiceCall>& Calls() const { return calls_; }

    void Init(const std::string& appKey) override;
    void ValidateIntegration() override { calls_.push_back({"ValidateIntegration", {}}); }
    void SetListener(MediationListener listener) override { listener_ = std::move(listener); }
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    void OnApplicationPause(bool paused) override { calls_.push_back({"OnApplicationPause", paused ? "true" : "false"}); }
    void Update(double elapsedRealSeconds) override { answers_.Update(elapsedRealSeconds); }

private:
    LocalAdConfig CurrentConfig() const;

    std::filesystem::path dataFolder_;
    std::vector<ServiceCall> calls_;
    DelayedAnswers answers_;
    MediationListener listener_;
};

}  // namespace Platform
