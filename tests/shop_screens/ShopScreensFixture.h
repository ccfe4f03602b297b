/*
 * Sets up a shop that can be bought from without a server, store or ad network. The constructor
 * first points the purchase manager's links at scripted answers, then builds the popups and enters
 * each in the popup registry, where the UI services look them up. The links capture the fixture
 * and read its flags at each call, so a test may change serverTimeOk, serverTime or storePays at
 * any moment and the next call follows. Helpers read balances and counts, fetch typed rows and
 * move the frame clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "holdings_screens/ScreensFixture.h"
#include "game/assembly/ShopWiring.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseEventPopup.h"
#include "game/shop/PurchaseGemPopup.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "platform/LocalAdMediationSdk.h"
#include "platform/LocalRewardedAdSdk.h"
#include "support/DataEventJournal.h"

namespace ShopScreensTest {

using namespace Kelvaran::Core;

// The holdings scene plus the shop's managers and windows under the popup registry. Server time,
// the in-app store is scripted: it answers at once with what the test set. The ads come from the
// local ad SDKs, set to fill at once and to end as the test says.
struct ShopScreensFixture : ScreensTest::ScreensFixture {
    KelvaranPopupManager* registry = nullptr;
    NetworkCheckPopup* network = nullptr;
    ShopPopup* shop = nullptr;
    PopupPackagePopup* packages = nullptr;
    PurchaseGemPopup* gemPopup = nullptr;
    PurchaseEventPopup* event = nullptr;
    DataEventJournal journal;

    std::string serverTime = "2024-03-04T01:00:00.0000000Z";  // 10:00 KST
    bool serverTimeOk = true;
    int serverTimeFetches = 0;
    // False while popup fetches are paused; the timer started by pausePopupServerSync sets it back
    // to true.
    bool popupServerSync = true;
    bool storePays = true;
    // Product ids in the order they were asked for, refused payments included.
    std::vector<std::string> storeRequests;
    // The process id and the test name keep test runs in parallel processes out of each other's ad
    // files. The folder is declared before the two SDKs because members are initialised in that
    // order and both take it.
    std::filesystem::path adsFolder = std::filesystem::temp_directory_path() /
                                      ("shop-screens-ads-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Platform::LocalRewardedAdSdk rewardedAds{adsFolder};
    Platform::LocalAdMediationSdk adMediation{adsFolder};

    ShopScreensFixture() {
        Engine::Scene& scene = runtime.activeScene();
        scene.CreateGameObject("KelvaranAudioManager").AddComponent<KelvaranAudioManager>().LoadSoundBanks();
        Engine::GameObject& registryObj = scene.CreateGameObject("KelvaranPopupManager");
        registry = &registryObj.AddComponent<KelvaranPopupManager>();
        registry->confirmPopup = confirm;
        // The services read the registry when they are called, so popups that are registered
        // further down are still found.
        UIManager::Instance().services.confirmPopup = [this] { return registry->confirmPopup.Get(); };
        UIManager::Instance().services.networkCheckPopup = [this] { return registry->networkCheckPopup.Get(); };

        PurchaseManager& purchases = PurchaseManager::Instance();
        // Every section starts with an empty count list, so purchases from an earlier test cannot
        // use up a limit in this one.
        for (int32_t section = 0; section < PurchaseManager::kSectionCount; ++section)
            purchases.SetShopPurchasedCountList(static_cast<PurchaseSectionType>(section), {}, false);
        purchases.SetSpecialAdLastTimes({}, false);
        purchases.links.getServerTimeStrAsync = [this](std::function<void(bool, const std::string&)> done) {
            // The answer comes before the call returns, so code that starts a fetch sees its
            // result within the same frame.
            ++serverTimeFetches;
            done(serverTimeOk, serverTimeOk ? serverTime : std::string("InvalidTime"));
        };
        // This link keeps giving serverTime even when serverTimeOk is false; only the fetch fails.
        purchases.links.lastServerTime = [this] { return serverTime; };
        purchases.links.buyInApp = [this](const Product& product, std::function<void()> success, bool isShopListIndex) {
            storeRequests.push_back(product.productID);
            // An unpaid request ends here: the product is not granted and the success callback is
            // not called.
            if (storePays) PurchaseManager::Instance().PurchaseIAPProduct(product, std::move(success), isShopListIndex);
        };
        purchases.links.localizedPrice = [](const std::string& id) { return "$" + id; };
        ShopWiring::LinkWindows(purchases.links);
        SetAdsEnd(Platform::AdShowOutcome::Watch);
        // The time link must be filled before this line, since it is handed on here. The ad
        // manager receives the addresses of SDKs that the fixture owns.
        AdManager::Instance().SetServices({&rewardedAds, &adMediation, purchases.links.getServerTimeStrAsync});

        shop = &ShopPopup::Build(canvas->transform());
        registry->shopPopup = shop;
        // The shop uses the same scripted fetch, so serverTimeOk and serverTimeFetches cover both
        // paths.
        shop->links.getServerTimeStrAsync = purchases.links.getServerTimeStrAsync;
        // As the server manager does: a fetch pauses the popups' fetches for some seconds.
        shop->links.canPopupServerSync = [this] { return popupServerSync; };
        shop->links.pausePopupServerSync = [this](double seconds) {
            popupServerSync = false;
            // The pause runs on the shop's own timer, so a test ends it by running frames for that
            // many seconds.
            shop->Invoke("EnablePopupServerSync", seconds, [this] { popupServerSync = true; });
        };
        packages = &PopupPackagePopup::Build(canvas->transform(), canvas->transform());
        registry->popupPackagePopup = packages;
        gemPopup = &PurchaseGemPopup::Build(canvas->transform());
        registry->purchaseGemPopup = gemPopup;
        event = &PurchaseEventPopup::Build(canvas->transform(), canvas->transform());
        registry->purchaseEventPopup = event;
        network = &NetworkCheckPopup::Build(canvas->transform());  // above the windows it interrupts
        registry->networkCheckPopup = network;
        runtime.RunFrame();
    }

    ~ShopScreensFixture() override { std::filesystem::remove_all(adsFolder); }

    // Both ad SDKs fill at once and their ads end this way.
    void SetAdsEnd(Platform::AdShowOutcome end) {
        // The outcome reaches the SDKs through a config file saved in their common folder.
        // ASSERT_TRUE leaves the function on failure, which is why it returns void; the caller
        // carries on.
        Platform::LocalAdConfig config;
        config.primary = {true, 0.0, end, 0.0};
        config.mediation = {true, 0.0, end, 0.0};
        std::string error;
        ASSERT_TRUE(config.Save(adsFolder, error)) << error;
    }
    int AdsShown() const {
        // The two SDKs log a shown ad under different operation names, so each call list is
        // searched for its own. A comparison adds 1 when it matches and 0 otherwise.
        int shown = 0;
        for (const auto& call : rewardedAds.Calls()) shown += call.operation == "Show";
        for (const auto& call : adMediation.Calls()) shown += call.operation == "ShowRewardedVideo";
        return shown;
    }

    void RunSeconds(double seconds) {
        // Takes 60 frames as one second and rounds to the nearest frame: 2.5 seconds give 150
        // frames, and 0.99 seconds give 59.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) runtime.RunFrame();
    }
    static mpz_class Diamonds() { return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond); }
    static int32_t Count(PurchaseSectionType section, int32_t idx) {
        return PurchaseManager::Instance().GetShopPurchasedCount(section, idx);
    }
    // The id must name an existing row of type Row. The checks are EXPECT because gtest's ASSERT
    // cannot be used in a function that returns a value.
    template <class Row>
    Row& RowOf(const std::string& id) {
        ShopListIndex* row = shop->FindRow(id);
        EXPECT_NE(row, nullptr) << id;
        Row* typed = dynamic_cast<Row*>(row);
        EXPECT_NE(typed, nullptr) << id;
        return *typed;
    }
};

}  // namespace ShopScreensTest
