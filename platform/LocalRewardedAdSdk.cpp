/*
 * Simulates loading and showing rewarded ads. Load queues an answer that hands over an ad, or null
 * with an error text; the ad's Show then queues its own events. The SDK and its ads share one call
 * list and one queue of answers through shared pointers. Initialize's answer must have run before
 * a load's answer is due, or that load fails.
 */
#include "platform/LocalRewardedAdSdk.h"

#include "engine/core/Log.h"

namespace Platform {

namespace {

LocalAdConfig ConfigOf(const std::filesystem::path& dataFolder) {
    std::string error;
    LocalAdConfig config = LocalAdConfig::Load(dataFolder, error);
    if (!error.empty()) Engine::Log::Error("Ads: " + error);
    return config;
}

// One loaded ad: shown once, as the configuration says at the moment of its show.
class LocalRewardedAd final : public RewardedAd {
public:
    LocalRewardedAd(std::function<LocalAdConfig()> currentConfig, std::string adapterClassName,
                    std::shared_ptr<DelayedAnswers> answers, std::shared_ptr<std::vector<ServiceCall>> calls)
        : currentConfig_(std::move(currentConfig)), adapterClassName_(std::move(adapterClassName)),
          answers_(std::move(answers)), calls_(std::move(calls)) {}

    bool CanShow() const override { return !shown_ && !destroyed_; }
    std::string AdapterClassName() const override { return adapterClassName_; }
    void SetHandlers(RewardedAdHandlers handlers) override { handlers_ = std::move(handlers); }
    void Destroy() override { destroyed_ = true; }

    void Show(std::function<void()> onUserEarnedReward) override {
        calls_->push_back({"Show", {}});
        // The queued events hold their own copy of the handlers and no pointer to the ad, so they
        // still arrive if the ad is released or its handlers are replaced meanwhile.
        const RewardedAdHandlers handlers = handlers_;
        const LocalAdConfig config = currentConfig_();
        // A configured failure leaves shown_ false, so the same ad can be tried again; an ad
        // already shown or destroyed fails each time.
        if (!CanShow() || config.primary.show == AdShowOutcome::FailToShow) {
            answers_->Add(0.0, [handlers] {
                if (handlers.onFailedToShow) handlers.onFailedToShow("the ad cannot be shown");
            });
            return;
        }
        // Set before any event runs, so CanShow is false as soon as Show returns.
        shown_ = true;
        const AdValue value{config.revenueMicros, config.currencyCode};
        answers_->Add(0.0, [handlers, value] {
            if (handlers.onOpened) handlers.onOpened();
            if (handlers.onImpression) handlers.onImpression();
            if (handlers.onPaid) handlers.onPaid(value);
        });
        // Closing early takes the same watchSeconds but gives no reward. With 5 seconds, a watched
        // ad opens first, then 5 seconds after the show gives the reward and closes, in that
        // order.
        const bool watched = config.primary.show == AdShowOutcome::Watch;
        answers_->Add(config.primary.watchSeconds, [handlers, watched, reward = std::move(onUserEarnedReward)] {
            if (watched && reward) reward();
            if (handlers.onClosed) handlers.onClosed();
        });
    }

private:
    std::function<LocalAdConfig()> currentConfig_;
    std::string adapterClassName_;
    std::shared_ptr<DelayedAnswers> answers_;
    std::shared_ptr<std::vector<ServiceCall>> calls_;
    RewardedAdHandlers handlers_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace

LocalRewardedAdSdk::LocalRewardedAdSdk(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

LocalAdConfig LocalRewardedAdSdk::CurrentConfig() const { return ConfigOf(dataFolder_); }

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
    // Decides delay, fill and adapter name for this load; the ad reads the configuration again
    // when it is shown.
    const LocalAdConfig config = CurrentConfig();
    answers_->Add(config.primary.loadDelaySeconds, [this, config, done = std::move(done)] {
        if (!done) return;
        // Tested when the answer runs, so a Load made before initialisation has finished can still
        // succeed.
        if (!initialized_) {
            done(nullptr, "the ads SDK is not initialised");
            return;
        }
        if (!config.primary.fills) {
            done(nullptr, "no fill");
            return;
        }
        // The ad gets a copy of the folder path instead of a pointer to the SDK, so reading the
        // configuration does not depend on the SDK's lifetime.
        done(std::make_shared<LocalRewardedAd>([folder = dataFolder_] { return ConfigOf(folder); }, config.adapterClassName, answers_, calls_), {});
    });
}

}  // namespace Platform
