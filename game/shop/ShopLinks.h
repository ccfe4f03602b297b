#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/Product.h"

namespace Kelvaran::Core {

class ConditionalProductPopup;
class HeroSummonProbPopup;
class ItemInfoPopup;
class KelvaranRunePopup;
class PopupPackagePopup;
class PropertyPopup;
class PurchaseEventPopup;
class PurchaseGemPopup;
class ShopPopup;
class SummonProbPopup;
class UnlockPopup;

// What the shop rows and offer windows need from outside the shop: the backend's server time, the
// in-app store and its price texts, the save layer, the registry's windows and the tutorial's
// progress. The scene builder sets each entry; an entry left empty makes the action it serves fail
// (logged), never succeed; an empty window is no window, an empty count is 0.
struct ShopLinks {
    // ServerManager.GetServerTimeStrAsync: done(success, server time text).
    std::function<void(std::function<void(bool, const std::string&)> done)> getServerTimeStrAsync;
    // ServerManager.myLastServerTime.
    std::function<std::string()> lastServerTime;
    // The in-app store's purchase (InAppPurchaseManager.Buy): a payment the store confirms is
    // granted through PurchaseIAPProduct, then the success action runs; nothing else is granted.
    std::function<void(const Product& product, std::function<void()> successAction, bool isShopListIndex)> buyInApp;
    // The store's display price of an in-app product; empty when unknown.
    std::function<std::string(const std::string& productId)> localizedPrice;
    // The store's title and description of an in-app product; empty texts when unknown.
    std::function<std::string(const std::string& productId)> localizedTitle;
    std::function<std::string(const std::string& productId)> localizedDescription;
    // SaveAndLoadManager.SyncData followed by UploadToServer without callback.
    std::function<void()> syncAndUpload;

    // The registry's windows the shop's managers, windows and rows open or refresh, read through
    // PurchaseManager::LinkedPopup.
    std::function<ShopPopup*()> shopPopup;                              // KelvaranPopupManager.shopPopup
    std::function<PurchaseEventPopup*()> purchaseEventPopup;            // KelvaranPopupManager.purchaseEventPopup
    std::function<PurchaseGemPopup*()> purchaseGemPopup;                // KelvaranPopupManager.purchaseGemPopup
    std::function<PopupPackagePopup*()> popupPackagePopup;              // KelvaranPopupManager.popupPackagePopup
    std::function<ConditionalProductPopup*()> conditionalProductPopup;  // KelvaranPopupManager.conditionalProductPopup
    std::function<SummonProbPopup*()> summonProbPopup;                  // KelvaranPopupManager.summonProbPopup
    std::function<HeroSummonProbPopup*()> heroSummonProbPopup;          // KelvaranPopupManager.heroSummonProbPopup
    std::function<UnlockPopup*()> unlockPopup;                          // KelvaranPopupManager.unlockPopup
    std::function<ItemInfoPopup*()> itemInfoPopup;                      // KelvaranPopupManager.itemInfoPopup
    std::function<PropertyPopup*()> propertyPopup;                      // KelvaranPopupManager.propertyPopup
    std::function<KelvaranRunePopup*()> runePopup;                      // KelvaranPopupManager.runePopup
    // GuideTutorialManager.currentBasicTutorialIdx: the offer list and the grade packages open
    // after their tutorials.
    std::function<int32_t()> basicTutorialCount;

    template <class F>
    void VisitLinks(F&& f) const {
        f("getServerTimeStrAsync", getServerTimeStrAsync);
        f("lastServerTime", lastServerTime);
        f("buyInApp", buyInApp);
        f("localizedPrice", localizedPrice);
        f("localizedTitle", localizedTitle);
        f("localizedDescription", localizedDescription);
        f("syncAndUpload", syncAndUpload);
        f("shopPopup", shopPopup);
        f("purchaseEventPopup", purchaseEventPopup);
        f("purchaseGemPopup", purchaseGemPopup);
        f("popupPackagePopup", popupPackagePopup);
        f("conditionalProductPopup", conditionalProductPopup);
        f("summonProbPopup", summonProbPopup);
        f("heroSummonProbPopup", heroSummonProbPopup);
        f("unlockPopup", unlockPopup);
        f("itemInfoPopup", itemInfoPopup);
        f("propertyPopup", propertyPopup);
        f("runePopup", runePopup);
        f("basicTutorialCount", basicTutorialCount);
    }
};

}  // namespace Kelvaran::Core
