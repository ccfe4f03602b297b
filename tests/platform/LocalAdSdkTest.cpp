#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SaveStoreTestFolder.h"
#include "engine/core/Log.h"
#include "platform/LocalAdMediationSdk.h"
#include "platform/LocalRewardedAdSdk.h"

namespace {

using namespace Platform;

struct Ads : ::testing::Test {
    SaveStoreTestFolder folder;
    LocalRewardedAdSdk primary{folder.Path()};
    LocalAdMediationSdk mediation{folder.Path()};
    std::vector<std::string> events;

    Ads() { Engine::Log::SetConsoleEnabled(false); }
    ~Ads() override { Engine::Log::SetConsoleEnabled(true); }

    void Configure(LocalAdSourceConfig primarySource, LocalAdSourceConfig mediationSource) {
        LocalAdConfig config;
        config.primary = primarySource;
        config.mediation = mediationSource;
        config.revenueMicros = 25000;
        std::string error;
        ASSERT_TRUE(config.Save(folder.Path(), error)) << error;
    }
    std::shared_ptr<RewardedAd> LoadAd() {
        std::shared_ptr<RewardedAd> loaded;
        std::string error;
        primary.Load("unit", [&](std::shared_ptr<RewardedAd> ad, const std::string& why) {
            loaded = std::move(ad);
            error = why;
        });
        primary.Update(1.0);
        if (!loaded) events.push_back("load failed: " + error);
        return loaded;
    }
    RewardedAdHandlers Recording() {
        RewardedAdHandlers handlers;
        handlers.onOpened = [this] { events.push_back("opened"); };
        handlers.onClosed = [this] { events.push_back("closed"); };
        handlers.onImpression = [this] { events.push_back("impression"); };
        handlers.onPaid = [this](const AdValue& value) { events.push_back("paid " + std::to_string(value.valueMicros)); };
        handlers.onFailedToShow = [this](const std::string&) { events.push_back("failed"); };
        return handlers;
    }
};

TEST_F(Ads, ThePrimaryAdEndsAsTheSettingsSayAtItsShow) {
    Configure({true, 0.5, AdShowOutcome::Watch, 3.0}, {});
    EXPECT_EQ(LoadAd(), nullptr);  // not initialised yet
    primary.Initialize({});
    primary.Update(0.0);
    ASSERT_TRUE(primary.IsInitialized());

    std::shared_ptr<RewardedAd> ad = LoadAd();
    ASSERT_NE(ad, nullptr);
    ad->SetHandlers(Recording());
    ad->Show([this] { events.push_back("rewarded"); });
    EXPECT_FALSE(ad->CanShow());
    primary.Update(0.0);
    primary.Update(2.9);
    EXPECT_EQ(events, (std::vector<std::string>{"load failed: the ads SDK is not initialised", "opened", "impression", "paid 25000"}));
    primary.Update(0.1);
    EXPECT_EQ(events.back(), "closed");
    EXPECT_EQ(events[events.size() - 2], "rewarded");

    // Settings changed after the load count at the show.
    events.clear();
    ad = LoadAd();
    Configure({true, 0.5, AdShowOutcome::CloseEarly, 1.0}, {});
    ad->SetHandlers(Recording());
    ad->Show([this] { events.push_back("rewarded"); });
    primary.Update(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 25000", "closed"}));

    events.clear();
    Configure({true, 0.5, AdShowOutcome::FailToShow, 1.0}, {});
    ad = LoadAd();
    ad->SetHandlers(Recording());
    ad->Show([this] { events.push_back("rewarded"); });
    primary.Update(0.0);
    EXPECT_EQ(events, std::vector<std::string>{"failed"});

    events.clear();
    Configure({false, 0.5, AdShowOutcome::Watch, 1.0}, {});
    EXPECT_EQ(LoadAd(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"load failed: no fill"});
}

TEST_F(Ads, TheMediationVideoFillsOrFailsAsSet) {
    MediationListener listener;
    listener.onOpened = [this] { events.push_back("opened"); };
    listener.onClosed = [this] { events.push_back("closed"); };
    listener.onRewarded = [this](const std::string& placement) { events.push_back("rewarded " + placement); };
    listener.onShowFailed = [this](const std::string& error) { events.push_back("failed: " + error); };
    mediation.SetListener(listener);

    Configure({}, {true, 0.0, AdShowOutcome::Watch, 2.0});
    EXPECT_TRUE(mediation.IsRewardedVideoAvailable());
    mediation.ShowRewardedVideo("DefaultRewardedVideo");
    mediation.Update(2.0);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "rewarded DefaultRewardedVideo", "closed"}));

    const struct {
        LocalAdSourceConfig source;
        std::vector<std::string> events;
    } cases[] = {
        {{true, 0.0, AdShowOutcome::CloseEarly, 2.0}, {"opened", "closed"}},
        {{false, 0.0, AdShowOutcome::Watch, 2.0}, {"failed: no video available"}},
        {{true, 0.0, AdShowOutcome::FailToShow, 2.0}, {"failed: the video cannot be shown"}},
    };
    for (const auto& c : cases) {
        events.clear();
        Configure({}, c.source);
        EXPECT_EQ(mediation.IsRewardedVideoAvailable(), c.source.fills);
        mediation.ShowRewardedVideo("DefaultRewardedVideo");
        mediation.Update(2.0);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(Ads, DamagedSettingsGiveTheDefaultsAndSayWhy) {
    SaveStoreTestFolder::WriteBytes(folder.Path() / LocalAdConfig::kFileName, R"({"primary": {"show": "skip", "fills": "yes"}})");
    std::string error;
    const LocalAdConfig config = LocalAdConfig::Load(folder.Path(), error);
    EXPECT_NE(error.find("unknown show outcome \"skip\""), std::string::npos) << error;
    EXPECT_TRUE(config.primary.fills);  // a value of the wrong kind keeps the default
    EXPECT_EQ(config.primary.show, AdShowOutcome::Watch);
}

}  // namespace
