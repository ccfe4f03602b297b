/*
 * Taps the shop's rewarded-video offers in a running game and checks what each outcome leaves
 * behind: the diamond balance, the watched-ad counter, the offer's purchase count, the time scale
 * and the loading overlay. Each test starts a battle, opens the special tab, taps an offer and
 * plays on until AdManager has no ad in flight. Admin commands set up an early close or a missing
 * ad before the tap that meets it. Analytics go to local recorders that stay installed for the
 * fixture's lifetime.
 */
#include "ShopScenario.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/ui/UIDriver.h"
#include "game/shop/AdManager.h"
#include "game/shop/ShopListIndexAd.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"
#include "platform/AnalyticsSdks.h"
#include "platform/LocalAppAnalytics.h"
#include "platform/LocalAttributionAnalytics.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class RewardedAds : public ShopScenario {
protected:
    // Both recorders are declared below but already exist here, because member initializers run
    // before the constructor's body.
    RewardedAds() { Platform::AnalyticsSdks::Install(app, attribution); }
    // The installation is static and would outlast the fixture, so it is cleared before the next
    // test.
    ~RewardedAds() override { Platform::AnalyticsSdks::Install(nullptr, nullptr); }

    // The diamond video of the special tab.
    ShopListIndexAd& OpenTheDiamondVideo() {
        OpenShop();
        TapOn(Engine::UIDriver::Find(Shop().gameObject(), "SpecialTabButton"));
        auto* row = dynamic_cast<ShopListIndexAd*>(Shop().FindRow("SPA_003"));
        EXPECT_NE(row, nullptr);
        return *row;
    }
    // Also true before an ad has started, so wait on it only after the tap.
    static bool AdDone() { return !AdManager::Instance().isAdInFlight(); }

    std::shared_ptr<Platform::LocalAppAnalytics> app = std::make_shared<Platform::LocalAppAnalytics>();
    std::shared_ptr<Platform::LocalAttributionAnalytics> attribution = std::make_shared<Platform::LocalAttributionAnalytics>();
};

TEST_F(RewardedAds, AWatchedAdStopsTheGameWhileItPlaysAndPaysOnce) {
    StartInBattle();
    ShopListIndexAd& row = OpenTheDiamondVideo();
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    TapOn(row.purchaseButton.Get());
    // Seeing time stand still first proves that an ad really ran before AdDone is awaited.
    ASSERT_TRUE(PlayUntil([] { return Engine::Time::timeScale() == 0.0f; }, 3.0)) << "the ad did not cover the game";
    EXPECT_TRUE(KelvaranAudioManager::Instance().isAllMuted());
    ASSERT_TRUE(PlayUntil(AdDone, 10.0));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(KelvaranAudioManager::Instance().isAllMuted());
    // 500 diamonds at ad level 1, after the server time of the purchase.
    ASSERT_TRUE(PlayUntil([&] { return Held(MonetaryType::Diamond) == diamonds + 500; }, 3.0));
    EXPECT_EQ(AdManager::Instance().adWatched, 1);
    EXPECT_EQ(PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::SpecialAd, 3), 1);
    ASSERT_EQ(attribution->Revenues().size(), 1u);
    EXPECT_EQ(attribution->Revenues()[0].adPlatform, AdManager::AD_PLATFORM_NAME);
    EXPECT_DOUBLE_EQ(attribution->Revenues()[0].revenue, 0.012);
    const std::vector<std::string> events = app->Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "fb_ad"), 1);

    // Ten more seconds let a late second payout show itself: the balance must stay at +500, not
    // reach +1000.
    Play(10.0);
    EXPECT_EQ(Held(MonetaryType::Diamond), diamonds + 500);
    EXPECT_EQ(AdManager::Instance().adWatched, 1);
}

TEST_F(RewardedAds, AnAdClosedBeforeItsEndPaysNothingAndFreesTheScreen) {
    StartInBattle();
    Admin({"ads", "close-early"});
    ShopListIndexAd& row = OpenTheDiamondVideo();
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    TapOn(row.purchaseButton.Get());
    ASSERT_TRUE(PlayUntil(AdDone, 10.0));
    // A paid ad's diamonds arrive only after the ad has ended, so checking at once could miss a
    // wrong payout.
    Play(1.0);
    EXPECT_EQ(Held(MonetaryType::Diamond), diamonds);
    EXPECT_EQ(AdManager::Instance().adWatched, 0);
    EXPECT_EQ(PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::SpecialAd, 3), 0);
    EXPECT_FALSE(UIManager::Instance().isLoadingShown());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(row.isPurchasable());
}

TEST_F(RewardedAds, WithoutAPrimaryAdTheMediationVideoPaysAndWithoutAnyTheToastSaysSo) {
    Admin({"ads", "no-fill", "primary"});
    StartInBattle();
    ShopListIndexAd& row = OpenTheDiamondVideo();
    const mpz_class diamonds = Held(MonetaryType::Diamond);
    TapOn(row.purchaseButton.Get());
    // The two-second wait for the primary ad, under the loading overlay.
    ASSERT_TRUE(PlayUntil([] { return UIManager::Instance().isLoadingShown(); }, 1.0));
    ASSERT_TRUE(PlayUntil(AdDone, 10.0));
    ASSERT_TRUE(PlayUntil([&] { return Held(MonetaryType::Diamond) == diamonds + 500; }, 3.0));
    // The last mediation call being the show ties the 500 diamonds to the fallback video.
    EXPECT_EQ(session->adMediation().Calls().back(), (Platform::ServiceCall{"ShowRewardedVideo", "DefaultRewardedVideo"}));

    // Without "primary" the command covers the mediation as well, so the next tap finds no ad at
    // all.
    Admin({"ads", "no-fill"});
    TapOn(Shop().FindRow("SPA_004")->purchaseButton.Get());
    ASSERT_TRUE(PlayUntil([] { return ToastText() == KelvaranTools::GetLocalizedString("General", "AD_INFO_CANNOT_LOAD"); }, 5.0));
    ASSERT_TRUE(PlayUntil(AdDone, 1.0));
    EXPECT_FALSE(UIManager::Instance().isLoadingShown());
    // Still 1 from the first video: the failed attempt adds nothing.
    EXPECT_EQ(AdManager::Instance().adWatched, 1);
    EXPECT_EQ(PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::SpecialAd, 4), 0);
}

}  // namespace
}  // namespace Scenario
