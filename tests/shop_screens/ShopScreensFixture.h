#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "holdings_screens/ScreensFixture.h"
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
#include "game/ui/KelvaranPopupManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "support/DataEventJournal.h"

namespace ShopScreensTest {

using namespace Kelvaran::Core;

// The holdings scene plus the shop's managers and windows under the popup registry. Server time,
// the in-app store and the ad player are scripted: each answers at once with what the test set.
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
    bool storePays = true;
    std::vector<std::string> storeRequests;
    bool adRewards = true;
    int adsShown = 0;

    ShopScreensFixture() {
        Engine::Scene& scene = runtime.activeScene();
        scene.CreateGameObject("KelvaranAudioManager").AddComponent<KelvaranAudioManager>().LoadSoundBanks();
        Engine::GameObject& registryObj = scene.CreateGameObject("KelvaranPopupManager");
        registry = &registryObj.AddComponent<KelvaranPopupManager>();
        registry->confirmPopup = confirm;

        PurchaseManager& purchases = PurchaseManager::Instance();
        for (int32_t section = 0; section < PurchaseManager::kSectionCount; ++section)
            purchases.SetShopPurchasedCountList(static_cast<PurchaseSectionType>(section), {}, false);
        purchases.SetSpecialAdLastTimes({}, false);
        purchases.links.getServerTimeStrAsync = [this](std::function<void(bool, const std::string&)> done) {
            ++serverTimeFetches;
            done(serverTimeOk, serverTimeOk ? serverTime : std::string("InvalidTime"));
        };
        purchases.links.lastServerTime = [this] { return serverTime; };
        purchases.links.purchaseInApp = [this](const std::string& id, std::function<void(bool)> done) {
            storeRequests.push_back(id);
            done(storePays);
        };
        purchases.links.localizedPrice = [](const std::string& id) { return "$" + id; };
        AdManager::Instance().rewardedAdPlayer = [this](std::function<void(bool)> done) {
            ++adsShown;
            done(adRewards);
        };

        shop = &ShopPopup::Build(canvas->transform());
        registry->shopPopup = shop;
        shop->getServerTimeStrAsync = purchases.links.getServerTimeStrAsync;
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

    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) runtime.RunFrame();
    }
    static mpz_class Diamonds() { return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond); }
    static int32_t Count(PurchaseSectionType section, int32_t idx) {
        return PurchaseManager::Instance().GetShopPurchasedCount(section, idx);
    }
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
