/*
 * Runs a shop row that costs nothing. A refresh takes the base result and adjusts it, and a click
 * hands the product to PurchaseManager with a callback that logs the purchase and one that updates
 * a shop tab's notification.
 */
#include "game/shop/ShopListIndexFree.h"

#include "game/data/KelvaranLogger.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

void ShopListIndexFree::UpdateUI() {
    ShopListIndex::UpdateUI();
    if (KelvaranNotification* badge = notification.Get()) badge->SetNotiType(NotificationType::Normal);
    // Must follow the base refresh, which may have shown the row; this product stays hidden unless
    // the booster is on.
    if (productId == "FTD_007" && PurchaseManager::Instance().isBoosterOn != 1) SetShown(false);
    // The caption follows the button state the base has just set. Without a button it falls to
    // "ALREADY_RECEIVED".
    const Engine::Button* button = purchaseButton.Get();
    SetCaption(KelvaranTools::GetLocalizedString("General", button && button->interactable ? "FREE" : "ALREADY_RECEIVED"));
}

void ShopListIndexFree::OnClickPurchaseButton() {
    if (!CheckIsValidPurchase()) {
        UpdateUI();
        return;
    }
    const Product bought = product;
    // There is no price to take, so this only logs and reports success.
    auto spend = [bought] {
        if (KelvaranLogger::HasInstance())
            KelvaranLogger::Instance().SendPurchaseProductLog(
                PurchaseMethodType::Free, bought.productID, KelvaranTools::GetLocalizedString("Shop", bought.productID),
                "Free", std::to_string(PurchaseManager::Instance().inAppPurchaseScore), "Free", "0", "0", "0");
        return true;
    };
    const int32_t target = targetUpdateTabNotificationCategory;
    auto success = [target] {
        // A negative target, the default, means the row has no tab to update.
        if (target < 0) return;
        if (ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup))
            shop->UpdateTabNotification(static_cast<ShopCategory>(target));
    };
    PurchaseManager::Instance().PurchaseGeneralProduct(product, success, spend, true);
}

}  // namespace Kelvaran::Core
