#pragma once

#include <functional>
#include <string>

#include "game/data/Product.h"

namespace Kelvaran::Core {

// What the shop rows and offer windows need from outside the shop: the backend's server time, the
// in-app store and its price texts, and the save layer. The scene builder sets each entry; an entry
// left empty makes the action it serves fail (logged), never succeed.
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

    template <class F>
    void VisitLinks(F&& f) const {
        f("getServerTimeStrAsync", getServerTimeStrAsync);
        f("lastServerTime", lastServerTime);
        f("buyInApp", buyInApp);
        f("localizedPrice", localizedPrice);
        f("localizedTitle", localizedTitle);
        f("localizedDescription", localizedDescription);
        f("syncAndUpload", syncAndUpload);
    }
};

}  // namespace Kelvaran::Core
