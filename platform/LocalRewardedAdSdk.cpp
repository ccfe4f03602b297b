#include "platform/LocalRewardedAdSdk.h"

#include "engine/Log.h"

namespace Platform {

namespace {

// One loaded ad: shown once, as the configuration of its show says.
class LocalRewardedAd final : public RewardedAd {
public:
    LocalRewardedAd(LocalAdConfig config, std::shared_ptr<DelayedAnswers> answers,
                    std::shared_ptr<std::vector<ServiceCall>> calls)
        : config_(std::move(config)), answers_(std::move(answers)), calls_(std::move(calls)) {}

    bool CanShow() const override { return !shown_ && !destroyed_; }
    std::string AdapterClassName() const override { return config_.adapterClassName; }
    void SetHandlers(RewardedAdHandlers handlers) override { handlers_ = std::move(handlers); }
    void Destroy() override { destroyed_ = true; }

    void Show(std::function<void()> onUserEarnedReward) override {
        calls_->push_back({"Show", {}});
        const RewardedAdHandlers handlers = handlers_;
        if (!CanShow() || config_.primary.show == AdShowOutcome::FailToShow) {
            answers_->Add(0.0, [handlers] {
                if (handlers.onFailedToShow) handlers.onFailedToShow("the ad cannot be shown");
            });
            return;
        }
        shown_ = true;
        const AdValue value{config_.revenueMicros, config_.currencyCode};
        answers_->Add(0.0, [handlers, value] {
            if (handlers.onOpened) handlers.onOpened();
            if (handlers.onImpression) handlers.onImpression();
            if (handlers.onPaid) handlers.onPaid(value);
        });
        const bool watched = config_.primary.show == AdShowOutcome::Watch;
        answers_->Add(config_.primary.watchSeconds, [handlers, watched, reward = std::move(onUserEarnedReward)] {
            if (watched && reward) reward();
            if (handlers.onClosed) handlers.onClosed();
        });
    }

private:
    LocalAdConfig config_;
    std::shared_ptr<DelayedAnswers> answers_;
    std::shared_ptr<std::vector<ServiceCall>> calls_;
    RewardedAdHandlers handlers_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace

LocalRewardedAdSdk::LocalRewardedAdSdk(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

LocalAdConfig LocalRewardedAdSdk::CurrentConfig() const {
    std::string error;
    LocalAdConfig config = LocalAdConfig::Load(dataFolder_, error);
    if (!error.empty()) Engine::Log::Error("Ads: " + error);
    return config;
}

void LocalRewardedAdSdk::Initialize(std::function<void(const std::vector<AdapterStatus>&)> done) {
    calls_->push_back({"Initialize", {}});
    answers_->Add(0.0, [this, done = std::move(done)] {
        initialized_ = true;
        if (done) done({{"LocalRewardedAdapter", true, "ready"}});
    });
}

void LocalRewardedAdSdk::Load(const std::string& adUnitId,
                              std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)> done) {
    calls_->push_back({"Load", adUnitId});
    const LocalAdConfig config = CurrentConfig();
    answers_->Add(config.primary.loadDelaySeconds, [this, config, done = std::move(done)] {
        if (!done) return;
        if (!initialized_) {
            done(nullptr, "the ads SDK is not initialised");
            return;
        }
        if (!config.primary.fills) {
            done(nullptr, "no fill");
            return;
        }
        done(std::make_shared<LocalRewardedAd>(config, answers_, calls_), {});
    });
}

}  // namespace Platform
