#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/DelayedAnswers.h"
#include "platform/LocalAdConfig.h"
#include "platform/RewardedAdSdk.h"
#include "platform/ServiceCall.h"

namespace Platform {

// The primary rewarded-video SDK on this machine: it fills, shows and pays as the data folder's
// ads.json says at the moment of each load and show, and records every call.
class LocalRewardedAdSdk final : public RewardedAdSdk {
public:
    explicit LocalRewardedAdSdk(std::filesystem::path dataFolder);

    const std::vector<ServiceCall>& Calls() const { return *calls_; }
    bool IsInitialized() const { return initialized_; }

    void Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    void Load(const std::string& adUnitId,
              std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)> done) override;
    void Update(double elapsedRealSeconds) override { answers_->Update(elapsedRealSeconds); }

private:
    LocalAdConfig CurrentConfig() const;

    std::filesystem::path dataFolder_;
    bool initialized_ = false;
    // Shared with the ads it hands out, which may outlive a call.
    std::shared_ptr<DelayedAnswers> answers_ = std::make_shared<DelayedAnswers>();
    std::shared_ptr<std::vector<ServiceCall>> calls_ = std::make_shared<std::vector<ServiceCall>>();
};

}  // namespace Platform
